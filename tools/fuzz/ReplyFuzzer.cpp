// A reply of the game server, as the text that arrives: read as `NetMgr::Result`, through every typed reader
// that the title, the login, the level start and the level end use, and stored in the player's data, among
// the app's own services, as the login and those screens store it.

#include "Support.h"
#include "app/App.h"
#include "framework/app/CoreServices.h"
#include "framework/ui/title/GameTables.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Container.h"
#include "platform/scene/Template.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Results.h"

namespace glacet::fuzz {
namespace {

constexpr int kLevel = 12;

/// The app's services as the app starts them, but with no backend behind them: a request that one of them
/// makes fails.
DataMgr& Data() {
    static DataMgr* const data = [] {
        EnsureRuntime();
        RegisterAllComponents();
        Container& container = Container::Current();
        InstallServices(container);
        Instantiate("Prefabs/Core/AppServices");
        container.Start();
        return CoreServices::Data();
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

    // As the login stores the player's whole state.
    if (auto state = reply.GetJSonData<UserInfoResult>();
        state && state->ReturnData && state->ReturnData->Member) {
        player.SetBasicData(std::move(*state->ReturnData));
    }
    player.SetPlayerChanges(reply);
    fuzz::Keep(player.GetInGameItemCnt(1));
    StoreGameTables(reply, player);
    // What the stores set going, such as the friends' pictures, is let run.
    Runtime::Current().Frame();
    return 0;
}
