// A reply of the game server, as the text that arrives: read as `NetMgr::Result`, through every typed reader
// that the title, the login, the level start and the level end use, and stored in the player's data as
// those screens store it.

#include "Support.h"
#include "ads/Ads.h"
#include "framework/app/Installers.h"
#include "framework/ui/title/GameTables.h"
#include "platform/inject/Container.h"
#include "server/Server.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Results.h"
#include "standin/services/Services.h"

namespace glacet::fuzz {
namespace {

constexpr int kLevel = 12;

DataMgr& Data() {
    static DataMgr* const data = [] {
        EnsureRuntime();
        // The app's own bindings: storing a player asks the social SDK whether they are logged in and
        // announces the change of their items, and the tables go to the server's and the ads' managers.
        Container& container = Container::Current();
        PersistentInstaller(container);
        standin::InstallServices(container);
        InstallServer();
        InstallAds(container);
        container.Resolve<SignalBus>().Declare<InGameItemHistoryChanged>();
        return DataMgr::Instance();
    }();
    return *data;
}

void ReadWhole(const NetResult& reply) {
    Keep(reply.GetJSonData<VersionResult>());
    Keep(reply.GetJSonData<AuthResult>());
    Keep(reply.GetJSonData<UserInfoResult>());
    Keep(reply.GetJSonData<DeleteAccountResult>());
    Keep(reply.GetJSonData<CheckDeleteAccountResult>());
    Keep(reply.GetJSonData<CancelDeleteAccountResult>());
    Keep(reply.GetJSonData<DailySpinResult>());
}

void ReadMembers(const NetResult& reply) {
    Keep(reply.GetReturnData<LevelData>("game"));
    Keep(reply.GetReturnData<TboxOpenHistory>("tbox_open_data"));
    Keep(reply.GetReturnData<std::int64_t>("left_count"));
    Keep(reply.GetReturnData<std::int64_t>("reward_coin"));
    Keep(reply.GetReturnData<KeySenders>("key_sender"));
    if (const auto histories = reply.GetReturnData<IdTable<GameHistory>>("game_history")) {
        Keep(FindIn(*histories, kLevel));
    }
}

}  // namespace
}  // namespace glacet::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glacet;
    DataMgr& player = fuzz::Data();
    const NetMgr::Result reply(1, "game_end.php", NetStatusType::OK, std::string(fuzz::AsText(data, size)));

    fuzz::Keep(reply.GetReturnCode());
    fuzz::Keep(reply.IsSuccess());
    fuzz::Keep(reply.ErrorMessage());
    fuzz::Keep(reply.IsContainKey("game"));
    fuzz::ReadWhole(reply);
    fuzz::ReadMembers(reply);

    player.SetPlayerChanges(reply);
    fuzz::Keep(player.GetInGameItemCnt(1));
    StoreGameTables(reply, player);
    return 0;
}
