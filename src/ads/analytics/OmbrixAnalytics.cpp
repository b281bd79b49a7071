/*
 * Turns records from the game's event bus into analytics events. Each Forward call in Initialize
 * subscribes to one record type, and the ArgsOf overload for that type chooses the parameters.
 * Start puts the back end into the table, and a session start gives it a sender; until both have
 * happened, events are dropped. A new event needs a record, an ArgsOf overload and a Forward line.
 */
#include "ads/analytics/OmbrixAnalytics.h"

#include "ads/analytics/AnalyticsService.h"
#include "ads/analytics/AppEventConst.h"
#include "framework/app/AnalyticsEvents.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"
#include "platform/services/PurchaseService.h"

namespace glacet {
namespace {

namespace Names = Ombrix::Analytics::AppEventConst;
using Ombrix::Analytics::EventArgList;

// True only for exactly the listed types, so records with the same fields can share an ArgsOf
// without it accepting others.
template <class Record, class... Records>
concept OneOf = (std::same_as<Record, Records> || ...);

EventArgList ArgsOf(const OneOf<OutOfMovesEvent, LevelQuitEvent> auto& record) {
    return {{Names::LevelIdParamName, record.Level}, {Names::ProgressParamName, record.Progress}};
}

EventArgList ArgsOf(const PurchaseInitiatedEvent& record) {
    const Product& product = record.ProductParam;
    // The price is an amount in the currency beside it, so the two belong together.
    return {{Names::PriceParamName, product.localizedPrice},
            {Names::CurrencyParamName, product.isoCurrencyCode},
            {Names::SkuParamName, product.storeSpecificId},
            {Names::InternalSkuParamName, product.id}};
}

EventArgList ArgsOf(const IngameBoosterUsedEvent& record) {
    return {{Names::LevelIdParamName, record.Level},
            {Names::ProgressParamName, record.Progress},
            {Names::LeftMovesParamName, record.LeftMoves},
            {Names::ItemIdParamName, record.ItemID}};
}

EventArgList ArgsOf(const InterstitialAdsImpressionEvent& record) {
    return {{Names::SourceCategoryParamName, record.SourceCategory}};
}

EventArgList ArgsOf(const RewardAdsImpressionEvent& record) {
    EventArgList args{{Names::PurposeParamName, record.Purpose}};
    // A record without a level leaves the parameter out, so the marker value is never sent as if
    // it were a level.
    if (record.Level != RewardAdsImpressionEvent::kNoLevel)
        args.emplace_back(Names::LevelIdParamName, record.Level);
    return args;
}

EventArgList ArgsOf(const OneOf<RewardAdsCanceledEvent, RewardAdsFinishedEvent> auto& record) {
    return {{Names::PurposeParamName, record.Purpose}};
}

EventArgList ArgsOf(const OneOf<CrossPromoImpressionEvent, CrossPromoLandedEvent> auto& record) {
    // Both events have the same parameter, and only their names tell them apart.
    return {{Names::CrossPromoDestinationParamName, record.Destination}};
}

EventArgList ArgsOf(const DailySpinEvent& record) {
    return {{Names::SpinSourceParamName, record.Source}};
}

}  // namespace

template <class Record>
void OmbrixAnalytics::Forward(const char* eventName) {
    // The handler keeps the bare pointer, so `eventName` must live as long as the subscription.
    // The constants passed in Initialize do.
    Inject<IGameEventManager>().RegisterEvent<Record>(_listening, [this, eventName](const Record& record) {
        // ArgsOf is chosen at compile time, so forwarding a record that has no overload does not
        // build.
        _analyticsManager.LogEvent<AnalyticsService>(eventName, ArgsOf(record));
    });
}

void OmbrixAnalytics::Initialize() {
    // So that a second call does not send everything twice.
    Dispose();
    // Registered on its own and not through `_listening`, because OnSessionStart takes back this
    // one subscription while the others go on.
    Inject<IGameEventManager>().RegisterEvent<SessionStart>(this, &OmbrixAnalytics::OnSessionStart);
    Forward<OutOfMovesEvent>(Names::OutOfMovesEventName);
    Forward<LevelQuitEvent>(Names::LevelQuitEventName);
    Forward<PurchaseInitiatedEvent>(Names::PurchaseInitiated);
    Forward<IngameBoosterUsedEvent>(Names::InGameItemUsedEventName);
    Forward<InterstitialAdsImpressionEvent>(Names::InterstitialAdImpressionEventName);
    Forward<RewardAdsImpressionEvent>(Names::RewardedAdImpressionEventName);
    Forward<RewardAdsCanceledEvent>(Names::RewardedAdCanceledEventName);
    Forward<RewardAdsFinishedEvent>(Names::RewardedAdFinishedEventName);
    Forward<CrossPromoImpressionEvent>(Names::CrossPromoImpressionEventName);
    Forward<CrossPromoLandedEvent>(Names::CrossPromotionLandedEventName);
    Forward<DailySpinEvent>(Names::DailySpinEventName);
}

void OmbrixAnalytics::Start() {
    // Has to come before the session start: Initialize would otherwise find no service, and the
    // handler does not wait for another.
    _analyticsManager.RegisterService(std::make_unique<AnalyticsService>());
}

void OmbrixAnalytics::OnSessionStart(const SessionStart&) {
    _analyticsManager.Initialize<AnalyticsService>();
    // One session start is enough. A further one would replace the sender in use.
    Inject<IGameEventManager>().UnregisterEvent<SessionStart>(this, &OmbrixAnalytics::OnSessionStart);
}

}  // namespace glacet
