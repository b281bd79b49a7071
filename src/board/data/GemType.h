/// The code of each kind of board piece: one vocabulary for layouts, the piece catalogue, the factories and
/// the sprite names. The first letters of a code tell its family.
#pragma once

#include <array>
#include <string_view>

namespace glacet::GEM_TYPE {

inline constexpr std::string_view NORMAL_RED = "G1";
inline constexpr std::string_view NORMAL_GREEN = "G2";
inline constexpr std::string_view NORMAL_BLUE = "G3";
inline constexpr std::string_view NORMAL_SKYBLUE = "G4";
inline constexpr std::string_view NORMAL_YELLOW = "G5";
inline constexpr std::string_view NORMAL_ORANGE = "G6";
inline constexpr std::string_view NORMAL_PURPLE = "G7";
inline constexpr std::string_view NORMAL_PINK = "G8";
/// The colour of an armed booster.
inline constexpr std::string_view MAGIC_COLOR = "M";
/// The colour of a cell that an obstacle occupies.
inline constexpr std::string_view OBSTACLE_COLOR = "O";
inline constexpr std::string_view BRING_DOWN = "B";
/// A hole in the board.
inline constexpr std::string_view SKIP_BLOCK = "S";
/// Collects the bring-down piece that arrives above it.
inline constexpr std::string_view DESTINATION_BLOCK = "S_Destination";

inline constexpr std::string_view M_VERTICAL_PICK = "M_VerticalPick";
inline constexpr std::string_view M_HORIZONTAL_PICK = "M_HorizontalPick";
inline constexpr std::string_view M_DOUBLE_PICK = "M_DoublePick";
inline constexpr std::string_view M_COLOR_BOMB = "M_ColorBomb";

inline constexpr std::string_view VERTICAL_BOMB = "C_VerticalBomb";
inline constexpr std::string_view HORIZONTAL_BOMB = "C_HorizontalBomb";
inline constexpr std::string_view CRUCIFY_BOMB = "C_CrucifyBomb";
inline constexpr std::string_view WILDCARD = "C_Wildcard";

inline constexpr std::string_view COMBINE_WILDCARD = "CC_CombineWildcard";
inline constexpr std::string_view COMBINE_CROSS = "CC_CombineCross";
inline constexpr std::string_view COMBINE_WILD_CROSS = "CC_CombineWildCross";
inline constexpr std::string_view COMBINE_HORIZONTAL_BOMB = "CC_CombineHorizontalBomb";
inline constexpr std::string_view COMBINE_VERTICAL_BOMB = "CC_CombineVerticalBomb";
inline constexpr std::string_view COMBINE_WILD_HORIZONTAL = "CC_CombineWildHorizontal";
inline constexpr std::string_view COMBINE_WILD_VERTICAL = "CC_CombineWildVertical";
inline constexpr std::string_view COMBINE_HORIZONTAL_VERTICAL = "CC_CombineHorizontalVertical";
inline constexpr std::string_view COMBINE_CROSS_HORIZONTAL_VERTICAL = "CC_CombineCrossHV";

inline constexpr std::string_view ICE_BLOCK = "I_IceBlock";
inline constexpr std::string_view ICE_COVER = "I_IceCover";

inline constexpr std::string_view OBSTACLE_JELLYFISH = "O_Jellyfish";
inline constexpr std::string_view OBSTACLE_PUFFER_FISH = "O_PufferFish";
inline constexpr std::string_view OBSTACLE_SEA_WEED = "O_SeaWeed";
inline constexpr std::string_view OBSTACLE_LEOPARD_SEAL = "O_LeopardSeal";
inline constexpr std::string_view OBSTACLE_SEA_SNAKE = "O_SeaSnake";
inline constexpr std::string_view OBSTACLE_STARFISH = "O_Starfish";
inline constexpr std::string_view OBSTACLE_SHARK = "O_Shark";
inline constexpr std::string_view OBSTACLE_SEA_URCHIN = "O_SeaUrchin";
inline constexpr std::string_view OBSTACLE_KILLER_WHALE = "O_KillerWhale";
inline constexpr std::string_view OBSTACLE_ROCK = "O_Rock";
inline constexpr std::string_view OBSTACLE_WASTE_WATER = "O_WW";
inline constexpr std::string_view OBSTACLE_SEWER = "O_Sewer";
inline constexpr std::string_view OBSTACLE_WORN_TIRE = "O_Tire";
inline constexpr std::string_view OBSTACLE_URCHIN = "O_Urchin";
inline constexpr std::string_view OBSTACLE_IVY = "O_Ivy";

/// The tools of the booster slots.
inline constexpr std::array kBoosters{M_VERTICAL_PICK, M_HORIZONTAL_PICK, M_DOUBLE_PICK, M_COLOR_BOMB};

/// The colours that reach the board. Orange does not: a layout's orange becomes pink.
inline constexpr std::array kDrawableColors{NORMAL_RED,    NORMAL_GREEN,  NORMAL_BLUE, NORMAL_SKYBLUE,
                                            NORMAL_YELLOW, NORMAL_PURPLE, NORMAL_PINK};

constexpr bool IsColor(std::string_view code) {
    return code.starts_with('G');
}
/// A single or a compound special gem.
constexpr bool IsSpecial(std::string_view code) {
    return code.starts_with('C');
}
constexpr bool IsSingleSpecial(std::string_view code) {
    return code.starts_with("C_");
}
constexpr bool IsCompound(std::string_view code) {
    return code.starts_with("CC");
}
/// A hole or a destination.
constexpr bool IsSkip(std::string_view code) {
    return code.starts_with('S');
}
constexpr bool IsBringDown(std::string_view code) {
    return code.starts_with('B');
}
constexpr bool IsObstacle(std::string_view code) {
    return code.starts_with('O');
}

}  // namespace glacet::GEM_TYPE
