/*
 * Answers lookups from two kinds of source: a map of sprites by type, filled once from the
 * template, and two fixed tables that give boosters and paid items a sprite name and a help text.
 * The table lookups need no instance and work before Configure has run.
 */
#include "framework/services/ResMgr.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/scene/Properties.h"

namespace glacet {
namespace {

struct ItemRow {
    int iid = 0;
    std::string_view sprite;
    std::string_view help;
};

// The ids have gaps, as 29 follows 3, so rows are found by their iid and not by position.
constexpr auto kBoosters = std::to_array<ItemRow>({
    {1, "MagicTool01", "Touch any single column\nyou want to clear."},
    {2, "MagicTool02", "Touch any single row\nyou want to clear."},
    {3, "MagicTool03", "Touch any single block\nyou want to clear a column\nand a row."},
    {29, "MagicTool04", "Touch any single color\nyou want to clear."},
});

// These ids are separate from the boosters': iid 2 is HardCurrencyItem02 here and MagicTool02
// there. Rows with an empty help text still have a sprite.
constexpr auto kInGameItems = std::to_array<ItemRow>({
    {1, "HardCurrencyItem03", ""},
    {2, "HardCurrencyItem02", "The Hammer can eliminate\n any single block or \nan obstacle of your choice."},
    {3, "HardCurrencyItem05", "Use the Propeller to shuffle\n the blocks on the board."},
    {4, "HardCurrencyItem04", ""},
    {5, "HardCurrencyItem01", "Touch the block\n you want to change."},
});

ItemRow RowOf(std::span<const ItemRow> table, int iid) {
    const auto row = std::ranges::find(table, iid, &ItemRow::iid);
    // An unknown iid yields a blank row, whose empty sprite name becomes a null sprite and whose
    // help is the empty text.
    return row == table.end() ? ItemRow{} : *row;
}

}  // namespace

void ResMgr::Configure(const Properties& properties) {
    for (const Properties& row : properties.Children()) {
        // The names stand in the order of ResType; a new type needs its place in both.
        const auto type = row.Choice<ResType>(
            "type", {"None", "Gem", "Coin", "Life", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8",
                     "SlotSymbol", "Active_Star", "Deactive_Star", "FB_Logout", "Apple_Logout"});
        // For a repeated type emplace keeps the first sprite, and the row is reported.
        if (!_resDic.emplace(type, ReadSprite(row, "sprite")).second)
            row.ReportMistake("the type is repeated");
    }
}

SpriteRef ResMgr::GetSprite(ResType type) const {
    const auto entry = _resDic.find(type);
    return entry == _resDic.end() ? nullptr : entry->second;
}

SpriteRef ResMgr::GetSprite(std::string_view name) {
    return name.empty() ? nullptr : FindSprite(name);
}

SpriteRef ResMgr::GetBoosterSprite(int iid) {
    return GetSprite(RowOf(kBoosters, iid).sprite);
}

std::string ResMgr::GetBoosterDesc(int iid) {
    return std::string(RowOf(kBoosters, iid).help);
}

SpriteRef ResMgr::GetInGameItemSprite(int iid) {
    return GetSprite(RowOf(kInGameItems, iid).sprite);
}

std::string ResMgr::GetInGameItemDesc(int iid) {
    return std::string(RowOf(kInGameItems, iid).help);
}

}  // namespace glacet
