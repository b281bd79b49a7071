/*
 * Builds a flat list of clip names by combining fixed codes with suffixes. The constructor does
 * all of this work: it goes through the pieces, then the effects, then the items, and the kind or
 * prefix of a code decides which suffixed names follow the plain one. Lookups by name use a
 * separate map, which building the list does not touch, so a name in the list need not be found
 * there.
 */
#include "board/view/legacy/ClipFactory.h"

#include <fmt/format.h>

#include "board/data/ClipName.h"
#include "board/data/GemType.h"
#include "board/data/Shop.h"

namespace glacet {
namespace {

// The length is deduced, so a new code needs no count to be changed, but all entries must have the
// same type. The lambda keeps the using directive out of the rest of the file.
constexpr auto kPieceCodes = [] {
    using namespace GEM_TYPE;
    return std::array{NORMAL_RED,
                      NORMAL_GREEN,
                      NORMAL_BLUE,
                      NORMAL_SKYBLUE,
                      NORMAL_YELLOW,
                      NORMAL_ORANGE,
                      NORMAL_PURPLE,
                      NORMAL_PINK,
                      MAGIC_COLOR,
                      OBSTACLE_COLOR,
                      BRING_DOWN,
                      M_VERTICAL_PICK,
                      M_HORIZONTAL_PICK,
                      M_DOUBLE_PICK,
                      M_COLOR_BOMB,
                      VERTICAL_BOMB,
                      HORIZONTAL_BOMB,
                      CRUCIFY_BOMB,
                      WILDCARD,
                      COMBINE_WILDCARD,
                      COMBINE_CROSS,
                      COMBINE_WILD_CROSS,
                      COMBINE_HORIZONTAL_BOMB,
                      COMBINE_VERTICAL_BOMB,
                      COMBINE_WILD_HORIZONTAL,
                      COMBINE_WILD_VERTICAL,
                      COMBINE_HORIZONTAL_VERTICAL,
                      COMBINE_CROSS_HORIZONTAL_VERTICAL,
                      ICE_BLOCK,
                      ICE_COVER,
                      OBSTACLE_JELLYFISH,
                      OBSTACLE_PUFFER_FISH,
                      OBSTACLE_SEA_WEED,
                      OBSTACLE_LEOPARD_SEAL,
                      OBSTACLE_SEA_SNAKE,
                      OBSTACLE_STARFISH,
                      OBSTACLE_SHARK,
                      OBSTACLE_SEA_URCHIN,
                      OBSTACLE_KILLER_WHALE,
                      OBSTACLE_ROCK,
                      OBSTACLE_WASTE_WATER,
                      OBSTACLE_SEWER,
                      OBSTACLE_WORN_TIRE,
                      SKIP_BLOCK,
                      DESTINATION_BLOCK};
}();

// Names that start with "E_" also get a numbered variant for each colour; the others are listed as
// they stand.
constexpr auto kClipNames = [] {
    using namespace CLIP_NAME;
    return std::array{COLLECT_START_STAR,
                      COLLECT_START_OIL_GEM,
                      COLLECT_START_OIL,
                      BOARD_START_STAR,
                      BOARD_START_OIL_GEM,
                      BOARD_START_OIL,
                      CLICK_BUBBLE,
                      NORMAL_POP_EFFECT,
                      SPECIAL_POP_EFFECT,
                      BOTTOM_OIL_BREAK_EFFECT,
                      BOMB_EXPLOSION,
                      BOMB_HIGHLIGHT,
                      EFFECT_HORIZONTAL_ARROW,
                      EFFECT_THREE_ARROW,
                      EFFECT_COMBINE_WC_POP,
                      EFFECT_CREATE_BUBBLE,
                      EFFECT_COMBINE_BUBBLE_POP,
                      WILDCARD_TWISTER_EFFECT,
                      EFFECT_HAMMER,
                      EFFECT_NET,
                      EFFECT_UFO,
                      EFFECT_UFO_CHOOSE,
                      EFFECT_UFO_CHANGE,
                      EFFECT_ITEM_SELECT,
                      EFFECT_NOT_USABLE};
}();

constexpr std::array kItemCodes{SHOP::INGAME_UFO, SHOP::INGAME_HAMMER, SHOP::INGAME_WHIRLWIND,
                                SHOP::INGAME_NET, SHOP::INGAME_DROPPER};

// The numbers after "_G" run from 1 to this. It does not follow from the NORMAL_ codes above, so a
// colour added there leaves it as it is.
constexpr int kColorCount = 8;
// The numbers after a plain "_" run from 1 to this, for the rock and the "I_" codes.
constexpr int kLayerCount = 5;

RuntimeLocal<ClipFactory> clipFactory;

}  // namespace

// The list is not checked for duplicates: a code that stood in the arrays twice would have its
// names in the list twice.
ClipFactory::ClipFactory() {
    for (const std::string_view code : kPieceCodes) AddPiece(code);
    for (const std::string_view name : kClipNames) {
        _classList.emplace_back(name);
        // One such effect gives nine names: its own and those ending in "_G1" to "_G8".
        if (name.starts_with("E_")) AddNumbered(name, "_G", kColorCount);
    }
    _classList.insert(_classList.end(), kItemCodes.begin(), kItemCodes.end());
}

ClipFactory& ClipFactory::getInstance() {
    return *clipFactory;
}

// Reads the map, not the class list, so the names come out sorted and without duplicates.
std::vector<std::string> ClipFactory::getWholeClipList() const {
    std::vector<std::string> names;
    for (const auto& entry : _map) names.push_back(entry.first);
    return names;
}

// The two choices are independent. A code that is only a colour gives three names: itself,
// "_Collect" and "_ConditionBoard". A special one that takes the colour branch below gives eleven,
// as eight colour variants come on top.
void ClipFactory::AddPiece(std::string_view code) {
    using namespace GEM_TYPE;
    _classList.emplace_back(code);
    if (IsColor(code) || IsSpecial(code) || IsBringDown(code)) {
        _classList.push_back(fmt::format("{}_Collect", code));
        _classList.push_back(fmt::format("{}_ConditionBoard", code));
    }
    // A code gets at most one set of numbers. The rock and the "I_" codes are tested first, so
    // they get layers even if they would also pass the colour test.
    if (code == OBSTACLE_ROCK || code.starts_with("I_")) {
        AddNumbered(code, "_", kLayerCount);
    } else if (code.starts_with("O_") || IsSpecial(code)) {
        AddNumbered(code, "_G", kColorCount);
    }
}

// Counts from 1 and includes `count`: "E_A" with "_G" and 8 gives "E_A_G1" up to "E_A_G8". A count
// of 0 adds nothing.
void ClipFactory::AddNumbered(std::string_view name, std::string_view infix, int count) {
    for (int number = 1; number <= count; ++number)
        _classList.push_back(fmt::format("{}{}{}", name, infix, number));
}

}  // namespace glacet
