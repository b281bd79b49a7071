#include "framework/ui/title/GameTables.h"

#include "board/data/LevelCheck.h"
#include "platform/core/Log.h"
#include "server/player/DataMgr.h"
#include "server/protocol/NetResult.h"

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
};

/// A table that is there and cannot be read is left out, so that a mistake in one spoils none of the others.
template <class Table>
std::optional<Table> ReadTable(const NetResult& reply, std::string_view name) {
    if (!reply.IsContainKey(name)) return std::nullopt;
    std::optional<Table> table = reply.GetReturnData<Table>(name);
    if (!table) LogError("The game-data table \"{}\" cannot be read, and the one before it is kept", name);
    return table;
}

/// A catalogue that play could not go on with is refused here, and the one before it kept. With none at all,
/// the title lets nobody in, for no level could be played.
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
    GameTables tables;
    tables.ForEach([&reply](const char* name, auto& table) {
        table = ReadTable<typename std::decay_t<decltype(table)>::value_type>(reply, name);
    });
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
