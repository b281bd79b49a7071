#include "framework/app/CoreServices.h"
#include "framework/ui/popups/ConnectionFailure.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"
#include "server/protocol/Results.h"

namespace glacet {
namespace {

/// What the player now holds, if the reply is the player's record.
std::optional<ConnectionFailure::Balance> TakeRecord(const NetResult& result) {
    auto reply = result.GetJSonData<UserInfoResult>();
    if (!result.IsSuccess() || !reply || !reply->ReturnData || !reply->ReturnData->Member)
        return std::nullopt;
    DataMgr* data = CoreServices::Data();
    data->SetHoldings(std::move(*reply->ReturnData));
    return ConnectionFailure::Balance{data->User.Gem(), data->User.Coin()};
}

}  // namespace

NetResultStream NetMgr::Confirmed(const NetResultStream& paid) {
    auto results = std::make_shared<Subject<Result>>();
    const auto isAnswered = std::make_shared<bool>(false);
    paid->Subscribe(this, [results, isAnswered](const Result& result) {
        // A server that writes a warning in front of its reply has done its work all the same.
        if (!result.IsReadable()) return;
        *isAnswered = true;
        results->OnNext(result);
    });
    // The cover that went off with the reply is on again at once, in the same frame.
    paid->WhenCompleted(this, [this, results, isAnswered] {
        if (*isAnswered) return results->OnCompleted();
        LogWarning("NetMgr / A paid request had no answer; asking for the player's record");
        AskForRecord(results);
    });
    return results;
}

void NetMgr::AskForRecord(const std::shared_ptr<Subject<Result>>& paid) {
    const NetResultStream record = SendQuietly(Protocols::UserInfo());
    const auto balance = std::make_shared<std::optional<ConnectionFailure::Balance>>();
    record->Subscribe(this, [balance](const Result& result) { *balance = TakeRecord(result); });
    record->WhenCompleted(this, [paid, balance] {
        CoreServices::Data()->IsRecordInDoubt = !*balance;
        ConnectionFailure::ShowUnconfirmedPurchase(*balance);
        paid->OnCompleted();
    });
}

}  // namespace glacet
