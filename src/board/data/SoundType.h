/// The names of the sound clips that the board and the screens hand to the audio service.
#pragma once

#include <string_view>

namespace glacet::SOUND_TYPE {

// The constants are views of string literals, which live as long as the program, so a name can be
// stored or passed on without a copy. What reaches `IAudioController::Play` is the text and not
// the constant's name: renaming a constant is harmless, changing its text asks for another clip.
inline constexpr std::string_view BUTTON_CLICK = "EFFECT_COMMON_0001";
inline constexpr std::string_view BUTTON_OVER = "EFFECT_COMMON_0002";
inline constexpr std::string_view GET_COIN = "EFFECT_COMMON_0003";
inline constexpr std::string_view GET_JAR = "EFFECT_COMMON_0004";
inline constexpr std::string_view POPUP = "EFFECT_COMMON_0005";
inline constexpr std::string_view GET_HEART = "EFFECT_COMMON_0006";
inline constexpr std::string_view OPEN_TREASURE = "EFFECT_COMMON_0007";

// Music carries the prefix BGM here, and the effects below are numbered apart from the common
// ones, so EFFECT_LOBBY_0001 and EFFECT_COMMON_0001 are two different names.
inline constexpr std::string_view LOBBY_BGM = "BGM_LOBBY_01";
inline constexpr std::string_view LEVEL_BALL_CLICK = "EFFECT_LOBBY_0001";
inline constexpr std::string_view CHARACTER_EVENT = "EFFECT_LOBBY_0002";
inline constexpr std::string_view OPEN_GATE = "EFFECT_LOBBY_0003";
inline constexpr std::string_view OPEN_RANKING = "EFFECT_LOBBY_0004";
inline constexpr std::string_view ENTER_LOBBY = "EFFECT_LOBBY_0005";
inline constexpr std::string_view MOVE_NEXT_LEVEL = "EFFECT_LOBBY_0006";
inline constexpr std::string_view LEVEL_BALL_OVER = "EFFECT_LOBBY_0007";
inline constexpr std::string_view MOVE_NEXT_STAGE = "EFFECT_LOBBY_0008";
inline constexpr std::string_view SHOP_ITEM_PURCHASE = "EFFECT_LOBBY_0009";
inline constexpr std::string_view NEW_STAGE_UNLOCK = "EFFECT_LOBBY_0010";
inline constexpr std::string_view THREE_STAR = "EFFECT_LOBBY_0011";
inline constexpr std::string_view LEVEL_COMPLETE = "EFFECT_LOBBY_0012";

// Follows neither the BGM nor the EFFECT pattern, so code cannot tell music from effects by the
// prefix.
inline constexpr std::string_view IN_GAME_BGM = "AllFallDown_edit3";
inline constexpr std::string_view GAME_START = "EFFECT_INGAME_0001";
inline constexpr std::string_view GAME_PURPOSE = "EFFECT_INGAME_0002";
inline constexpr std::string_view BLOCK_SWITCH = "EFFECT_INGAME_0003";
inline constexpr std::string_view BREAK_BLOCK = "EFFECT_INGAME_0004";
// Belongs to a series of its own, EFFECT_BLOCK; the in-game numbers go on with 0005 on the next
// line.
inline constexpr std::string_view BLOCK_FALL = "EFFECT_BLOCK_0001";
inline constexpr std::string_view BREAK_ICE = "EFFECT_INGAME_0005";
inline constexpr std::string_view BREAK_AURORA = "EFFECT_INGAME_0006";
inline constexpr std::string_view MAKE_COMBO_ITEM = "EFFECT_INGAME_0007";
inline constexpr std::string_view POP_OBSTACLE = "EFFECT_INGAME_0008";
inline constexpr std::string_view ITEM_EQUIP = "EFFECT_INGAME_0009";
inline constexpr std::string_view USE_ITEM = "EFFECT_INGAME_0010";
inline constexpr std::string_view GET_STAR = "EFFECT_INGAME_0011";
inline constexpr std::string_view SCORING = "EFFECT_INGAME_0012";
inline constexpr std::string_view NEED_MORE_MOVE = "EFFECT_INGAME_0013";
inline constexpr std::string_view ADD_MOVE = "EFFECT_INGAME_0014";
inline constexpr std::string_view GAME_OVER = "EFFECT_INGAME_0015";
inline constexpr std::string_view GAME_CLEAR = "EFFECT_INGAME_0016";
inline constexpr std::string_view COMBINE_CLICK = "EFFECT_INGAME_0017";
inline constexpr std::string_view GOAL_ACHIEVE = "EFFECT_INGAME_0018";
inline constexpr std::string_view CANT_MOVE = "EFFECT_INGAME_0019";
inline constexpr std::string_view FINALE = "EFFECT_INGAME_0020";
inline constexpr std::string_view BRING_DOWN = "EFFECT_INGAME_0021";
inline constexpr std::string_view GOAL_COLLECT = "EFFECT_INGAME_0022";
inline constexpr std::string_view OBSTACLE_ELIMINATE = "EFFECT_INGAME_0023";
inline constexpr std::string_view ITEM_EXPLODE = "EFFECT_INGAME_0024";
inline constexpr std::string_view WILDCARD_SWIRL = "EFFECT_INGAME_0025";
// This constant and the three arrows below share the text EFFECT_INGAME_0026. Comparing names
// cannot tell the four apart, and a new recording under that name changes all of them. To give one
// its own sound, change its text here.
inline constexpr std::string_view CONTINUE_COUNTDOWN = "EFFECT_INGAME_0026";
inline constexpr std::string_view HORIZONTAL_ARROW = "EFFECT_INGAME_0026";
inline constexpr std::string_view VERTICAL_ARROW = "EFFECT_INGAME_0026";
inline constexpr std::string_view CROSS_ARROW = "EFFECT_INGAME_0026";
// The ending _1 is part of the name, so a name cannot be built from the prefix and four digits
// alone.
inline constexpr std::string_view FIVEMOVE_LEFT = "EFFECT_INGAME_0027_1";
inline constexpr std::string_view USE_UFO = "EFFECT_INGAME_0028";
inline constexpr std::string_view USE_DROPPER = "EFFECT_INGAME_0029";
inline constexpr std::string_view USE_HAMMER = "EFFECT_INGAME_0030";
inline constexpr std::string_view USE_PROPELLER = "EFFECT_INGAME_0031";
inline constexpr std::string_view SHUFFLE = "EFFECT_INGAME_0032";
// A name apart from `GAME_START`, 0033 against 0001. `GAME_OVER1` and `GAME_CLEAR1` likewise stand
// beside 0015 and 0016 with 0034 and 0035, so the two sets are not interchangeable.
inline constexpr std::string_view GAME_START1 = "EFFECT_INGAME_0033";
inline constexpr std::string_view GAME_OVER1 = "EFFECT_INGAME_0034";
inline constexpr std::string_view GAME_CLEAR1 = "EFFECT_INGAME_0035";
inline constexpr std::string_view COUNT_DOWN = "EFFECT_INGAME_0036";

}  // namespace glacet::SOUND_TYPE
