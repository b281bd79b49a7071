/// The names that the analytics service knows, of which this game uses some.
#pragma once

namespace glacet::Ombrix::Analytics::AppEventConst {

// Events.
inline constexpr auto SessionStart = "session_start";
// Not the name that LogRegisteredInGameEvent sends, which is the next one.
inline constexpr auto Register = "registered";
// Sent without parameters. The preference key in AnalyticsService has the same text but is a
// constant of its own, so a change here does not reset the mark.
inline constexpr auto RegisterInGame = "registered_ingame";
inline constexpr auto LevelStart = "level_start";
inline constexpr auto LevelClear = "level_clear";
inline constexpr auto LevelFail = "level_fail";
// AnalyticsService sends each in-app purchase under this name, whatever name its LogIAPEvent is
// given.
inline constexpr auto Purchase = "purchase";
inline constexpr auto PurchaseInitiated = "purchase_initiated";
inline constexpr auto DailyBonusEventName = "daily_bonus";
// Goes out with the level and the progress, as level_quit does.
inline constexpr auto OutOfMovesEventName = "out_of_moves";
inline constexpr auto LevelQuitEventName = "level_quit";
inline constexpr auto LevelRetry = "level_retry";
// Carries the level, the progress, the moves left and the item's id.
inline constexpr auto InGameItemUsedEventName = "ingame_booster_used";
// Carries the purpose, and the level if the record has one. The finished and canceled events carry
// the purpose alone.
inline constexpr auto RewardedAdImpressionEventName = "reward_ads_impression";
inline constexpr auto RewardedAdFinishedEventName = "reward_ads_finished";
inline constexpr auto RewardedAdCanceledEventName = "reward_ads_canceled";
inline constexpr auto InterstitialAdImpressionEventName = "interstitial_ads_impression";
inline constexpr auto DailySpinEventName = "daily_spin";
inline constexpr auto HardCurrencySpentEventName = "hard_currency_spent";
inline constexpr auto HardCurrencyEarnedEventName = "hard_currency_earned";
inline constexpr auto SoftCurrencySpentEventName = "soft_currency_spent";
inline constexpr auto SoftCurrencyEarnedEventName = "soft_currency_earned";
inline constexpr auto CrossPromotionLandedEventName = "cross_promo_landed";
// Like the landed event, carries only the destination.
inline constexpr auto CrossPromoImpressionEventName = "cross_promo_impression";
inline constexpr auto PlayerMoveDetailEventName = "player_move_detail";

// Parameters.
inline constexpr auto Level = "level";
// The same text as PriceParamName, so both constants write the same parameter.
inline constexpr auto Price = "price";
// The same text as Level. OmbrixAnalytics uses this one.
inline constexpr auto LevelIdParamName = "level";
inline constexpr auto ProgressParamName = "progress";
inline constexpr auto PriceParamName = "price";
inline constexpr auto CurrencyParamName = "currency";
// Filled with the product's storeSpecificId, while internal_sku gets its id.
inline constexpr auto SkuParamName = "sku";
inline constexpr auto InternalSkuParamName = "internal_sku";
inline constexpr auto SessionIdParamName = "session_id";
inline constexpr auto WasClearedParamName = "was_cleared";
inline constexpr auto Booster1UsageParamName = "booster_1_usage";
inline constexpr auto Booster2UsageParamName = "booster_2_usage";
inline constexpr auto Booster3UsageParamName = "booster_3_usage";
inline constexpr auto Booster4UsageParamName = "booster_4_usage";
inline constexpr auto StarsParamName = "stars";
inline constexpr auto LeftMovesParamName = "left_moves";
inline constexpr auto IsFinaleSkippedParamName = "is_finale_skipped";
inline constexpr auto PurposeParamName = "purpose";
inline constexpr auto ItemIdParamName = "item_id";
inline constexpr auto QuantityParamName = "quantity";
inline constexpr auto SourceCategoryParamName = "source_category";
inline constexpr auto SourceIdParamName = "source_id";
inline constexpr auto IsPaidSpinParamName = "is_paid_spin";
// Shares its text with SourceParamName, so an event that used both would have the key twice.
inline constexpr auto SpinSourceParamName = "source";
inline constexpr auto SourceParamName = "source";
inline constexpr auto CrossPromoFromParamName = "from";
inline constexpr auto CrossPromoDestinationParamName = "destination";

// Values.
inline constexpr auto SpinSourceFree = "normal";
// OmbrixAnalytics does no mapping to these values: it sends the Source of a DailySpinEvent as it
// stands.
inline constexpr auto SpinSourcePaid = "purchased";

}  // namespace glacet::Ombrix::Analytics::AppEventConst
