/// The names of effect clips. The first three are also the keys of the score, goal-piece and ice goals.
#pragma once

#include <string_view>

namespace glacet::CLIP_NAME {

// `ClearConditionItem::SetCondition` finds its entry by comparing whole texts, so the three goal
// keys have to differ from each other and from the piece codes that share the list.
inline constexpr std::string_view COLLECT_START_STAR = "CollectStarClip";
// Key of the `ClearType::Gem` entry, whose count comes from the gem container.
inline constexpr std::string_view COLLECT_START_OIL_GEM = "CollectOilGemClip";
// Key of the `ClearType::Ice` entry, whose count comes from the ice container.
inline constexpr std::string_view COLLECT_START_OIL = "CollectOilClip";
// This and the next two repeat the goal keys with "_ConditionBoard" added. They do not match a
// goal entry, so they cannot stand in for the keys above.
inline constexpr std::string_view BOARD_START_STAR = "CollectStarClip_ConditionBoard";
inline constexpr std::string_view BOARD_START_OIL_GEM = "CollectOilGemClip_ConditionBoard";
inline constexpr std::string_view BOARD_START_OIL = "CollectOilClip_ConditionBoard";
inline constexpr std::string_view CLICK_BUBBLE = "glacet_jewel_bubble";
inline constexpr std::string_view NORMAL_POP_EFFECT = "E_NormalPopEffectClip";
// Has no "E_" in front, unlike `NORMAL_POP_EFFECT`.
inline constexpr std::string_view SPECIAL_POP_EFFECT = "SpecialPopEffectClip";
inline constexpr std::string_view BOTTOM_OIL_BREAK_EFFECT = "E_BottomOilEffectClip";
inline constexpr std::string_view BOMB_EXPLOSION = "E_BombExplosionClip";
inline constexpr std::string_view BOMB_HIGHLIGHT = "E_BombHighlightClip";
inline constexpr std::string_view EFFECT_HORIZONTAL_ARROW = "E_HorizontalEffectClip";
inline constexpr std::string_view EFFECT_THREE_ARROW = "E_ThreeArrowEffectClip";
inline constexpr std::string_view EFFECT_COMBINE_WC_POP = "E_CombineWildCrossEffectClip";
inline constexpr std::string_view EFFECT_CREATE_BUBBLE = "E_CreateBubbleEffectClip";
inline constexpr std::string_view EFFECT_COMBINE_BUBBLE_POP = "E_CombineBubblePopEffectClip";
inline constexpr std::string_view WILDCARD_TWISTER_EFFECT = "E_WildcardTwisterEffectClip";
inline constexpr std::string_view EFFECT_HAMMER = "E_HammerEffectClip";
inline constexpr std::string_view EFFECT_NET = "E_NetEffectClip";
inline constexpr std::string_view EFFECT_UFO = "E_UFOEffectClip";
inline constexpr std::string_view EFFECT_UFO_CHOOSE = "E_UFOChooseClip";
inline constexpr std::string_view EFFECT_UFO_CHANGE = "E_UFOChangeClip";
// The text of this and the next shares no word with its constant, so search for both when
// renaming.
inline constexpr std::string_view EFFECT_ITEM_SELECT = "E_hard_currency_box";
inline constexpr std::string_view EFFECT_NOT_USABLE = "E_hard_currency_xbox";

}  // namespace glacet::CLIP_NAME
