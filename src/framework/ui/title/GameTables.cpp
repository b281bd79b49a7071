#include "framework/ui/title/GameTables.h"

#include "board/data/LevelCheck.h"
#include "platform/core/Log.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Results.h"

namespace glacet {
namespace {

struct GameTables {
    std::optional<IdTable<LevelData>> levels;
    std::optional<KeyedList<BlockData>> pieces;
    std::optional<KeyedList<Engine::ItemData>> items;
    std::optional<KeyedList<Engine::InGameItemData>> inGameItems;
    std::optional<IdTable<KeyedList<Starkey>>> starKeys;
    std::optional<IdTable<TreasureBox>> gates;
    std::optional<KeyedList<ShopPackageData>> packages;
    std::optional<KeyedList<InGameContinueData>> continueOffers;

    template <class Visit>
    void ForEach(Visit&& visit) {
        visit("game", levels);
        visit("ball", pieces);
        visit("item", items);
        visit("in_game_item", inGameItems);
        visit("starkey", starKeys);
        visit("treasure_box", gates);
        visit("package_price", packages);
        visit("move_package", continueOffers);
    }

    void MapJson(JsonMap& map) { ForEach(map); }
};

/// A catalogue that play could not go on with is refused here, and the one before it kept. With none at all,
/// every level is refused as it loads, which sends the player back to the map.
void StorePieces(std::vector<BlockData> pieces, DataMgr& data) {
    if (const std::optional<std::string> fault = FindCatalogueFault(pieces)) {
        LogError("The piece catalogue is refused: {}", *fault);
        return;
    }
    data.SetBallData(std::move(pieces));
}

}  // namespace

std::vector<std::string> GameTableNames() {
    std::vector<std::string> names;
    GameTables().ForEach([&](const char* name, const auto&) { names.emplace_back(name); });
    return names;
}

void StoreGameTables(const NetResult& reply, DataMgr& data) {
    auto read = reply.GetJSonData<ServerReply<GameTables>>();
    if (!read || !read->ReturnData) return;
    GameTables& tables = *read->ReturnData;
    if (tables.levels) data.SetGameData(std::move(*tables.levels));
    if (tables.pieces) StorePieces(ValuesOf(std::move(*tables.pieces)), data);
    if (tables.items) data.SetItemData(ValuesOf(std::move(*tables.items)));
    if (tables.inGameItems) data.SetInGameItem(ValuesOf(std::move(*tables.inGameItems)));
    if (tables.starKeys) data.SetStarKey(std::move(*tables.starKeys));
    if (tables.gates) data.SetTreasureBox(std::move(*tables.gates));
    if (tables.packages) data.SetShopPackageData(ValuesOf(std::move(*tables.packages)));
    if (tables.continueOffers) DataMgr::SetContinuePackageData(ValuesOf(std::move(*tables.continueOffers)));
}

}  // namespace glacet
