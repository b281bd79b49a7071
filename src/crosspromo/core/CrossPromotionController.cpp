/*
 * Takes the ads of each format from request to closing. The session brings the ratios that decide
 * how often a format is shown; `Load` then fetches a promotion and its resource, `Show` hands both
 * to the UI, and closing discards them and loads the next. The table holds one promotion for each
 * format, and the loading list holds the formats whose load has not been answered. Every outcome
 * is reported through the callbacks.
 */
#include "crosspromo/core/CrossPromotionController.h"

#include "crosspromo/ui/CrossPromotionUI.h"
#include "crosspromo/utils/CrossPromotionLog.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {
namespace {

constexpr int kDiceSides = 100;

AdError MissingConfiguration() {
    return {AdErrorType::NoAdData, "The configuration is missing."};
}

}  // namespace

CrossPromotionController::CrossPromotionController(ICrossPromotionResources& resources,
                                                   ICrossPromotionNetworks& networks,
                                                   ICrossPromotionAnalytics& analytics,
                                                   ICrossPromotionDataController& dataController,
                                                   CrossPromotionInternalCallbacks& internalCallbacks,
                                                   const IUserInformation& userInformation)
    : _resources(resources),
      _networks(networks),
      _analytics(analytics),
      _dataController(dataController),
      _internalCallbacks(internalCallbacks),
      _userInformation(userInformation) {
    _resources.ClearAllResources();
}

void CrossPromotionController::Initialize() {
    if (IsInitialized())
        return CrossPromotionLog::DebugError("[OCrossPromotion.Controller] Already initialized");
    // A session under way is not sent twice, but after a failure a new call sends another.
    if (_sessionProtocol && _sessionProtocol->IsSending()) return;

    // Taken before anything is sent, so a handler added while waiting does not hear of this
    // attempt's failure.
    const ErrorCallback onError{this, _internalCallbacks.OnInitializeFailedEvent.Snapshot()};
    if (!_dataController.GetConfig()) return onError(MissingConfiguration());

    const auto onSuccess = [this](const Data::AdPlacementRatio& ratio) {
        // Stored before the event is raised, so that handlers already find `IsInitialized` true.
        _adPlacementRatio = ratio;
        _internalCallbacks.OnInitializedEvent.Raise();
    };
    _sessionProtocol = _networks.SendSessionProtocol(
        _dataController.GetUrl(), _dataController.GetAdKey(), _userInformation.UserId(),
        _dataController.NetworkTimeOut(), {this, onSuccess}, onError);
}

bool CrossPromotionController::IsInitialized() const {
    return _dataController.GetConfig() && _adPlacementRatio;
}

void CrossPromotionController::Load(AdType type) {
    // A promotion that is ready is announced again without a request, so that a caller waiting for
    // the event gets its answer.
    if (IsLoaded(type)) return InvokeAdLoadedEvent(*PromotionOf(type));
    if (!_dataController.GetConfig()) return InvokeAdLoadFailedEvent(type, MissingConfiguration());
    // `insert` reports false when the format is already loading, and the running load then answers
    // for both calls. Every way out of a load must erase the entry, or the format could never be
    // requested again.
    if (!_adInfoLoadingList.insert(type).second) return;

    _networks.SendRequestProtocol(
        _dataController.GetUrl(), _dataController.GetAdKey(), _userInformation.UserId(), type,
        _dataController.NetworkTimeOut(),
        {this, [this, type](const AdInfoTable& promotions) { OnRequestAnswered(type, promotions); }},
        {this, [this, type](const AdError& error) { FailLoad(type, error); }});
}

void CrossPromotionController::OnRequestAnswered(AdType type, const AdInfoTable& promotions) {
    // An answer may name several formats. All are stored, but only the requested one has its
    // resource loaded here.
    for (const auto& [placement, promotion] : promotions) {
        // The promotion on screen stays in the table, or closing it would take the wrong one off the list.
        if (!IsShowing(placement)) _adInfoTable[placement] = promotion;
    }
    const auto adInfo = PromotionOf(type);
    if (!adInfo) return FailLoad(type, {AdErrorType::NoAdData, "No advertisement data."});

    // The promotion is copied into the handler, for it is needed after this call has returned.
    const auto onFailed = [this, failed = *adInfo](const AdError& error) {
        RemoveAdInfo(failed);
        FailLoad(failed.PlacementType, error);
    };
    _resources.LoadResource(*adInfo, {this, &CrossPromotionController::OnResourceLoaded}, {this, onFailed});
}

void CrossPromotionController::OnResourceLoaded(const AdInfo& adInfo) {
    // A load that reports completion but leaves no resource counts as a failure.
    if (!_resources.IsLoaded(adInfo)) {
        return FailLoad(adInfo.PlacementType, {AdErrorType::NoAdResource, "No advertisement resource data."});
    }
    _adInfoLoadingList.erase(adInfo.PlacementType);
    _analytics.LogAdLoaded(adInfo.Id);
    InvokeAdLoadedEvent(adInfo);
}

void CrossPromotionController::FailLoad(AdType type, const AdError& error) {
    // Erased before the event, so that a handler may call `Load` again at once without being
    // turned away as a duplicate.
    _adInfoLoadingList.erase(type);
    InvokeAdLoadFailedEvent(type, error);
}

bool CrossPromotionController::IsLoaded(AdType type) const {
    const auto adInfo = PromotionOf(type);
    return adInfo && _resources.IsLoaded(*adInfo);
}

void CrossPromotionController::Show(AdType type) {
    CrossPromotionUI* ui = _dataController.GetUI();
    // Losing the roll, having nothing loaded and having no UI all end in the same fallback event,
    // by which another source can take over.
    if (!RollDiceToShow(type) || !IsLoaded(type) || !ui) return InvokeAdFallbackEvent(type);

    const AdInfo adInfo = *PromotionOf(type);
    if (ui->IsShowing(adInfo)) return;
    if (!adInfo.ImpressionPostbackUrl.empty())
        _analytics.LogAdImpressionPostback(adInfo.ImpressionPostbackUrl);
    _analytics.LogAdImpression(adInfo.Id);
    // The resource can be dereferenced because `IsLoaded` was checked above.
    ui->Show(adInfo, *_resources.GetResource(adInfo),
             {this, &CrossPromotionController::InvokeAdDisplayFinishedEvent},
             {this, &CrossPromotionController::InvokeAdFallbackEvent});
}

bool CrossPromotionController::RollDiceToShow(AdType type) {
    // Until the session has been answered there is no ratio, and every show falls back.
    if (!_adPlacementRatio) return false;
    const int ratio = _adPlacementRatio->Of(type);
    const int dice = _randomForPlacement.Range(0, kDiceSides);
    CrossPromotionLog::DebugInfo(
        "[OCrossPromotion.Controller] RollDiceToShow / AdType: {} / Dice result: {} < {}", NameOf(type), dice,
        ratio);
    // With a ratio of 30, a roll of 29 shows the ad and a roll of 30 does not. A ratio of 0 shows
    // nothing.
    return dice < ratio;
}

bool CrossPromotionController::IsShowing(AdType type) const {
    const auto adInfo = PromotionOf(type);
    const CrossPromotionUI* ui = _dataController.GetUI();
    // The UI is asked about the promotion in the table, so that entry must stay the one on screen
    // for as long as it is up.
    return adInfo && ui && ui->IsShowing(*adInfo);
}

void CrossPromotionController::Close(AdType type) {
    const auto adInfo = PromotionOf(type);
    CrossPromotionUI* ui = _dataController.GetUI();
    // Without a promotion or a UI nothing happens, and no closed event follows.
    if (adInfo && ui) ui->Close(*adInfo, {this, &CrossPromotionController::OnClosed});
}

void CrossPromotionController::OnClosed(const AdInfo& adInfo) {
    // The order matters: were the old promotion still in place, `Load` would find it loaded and
    // announce it again instead of requesting a new one.
    RemoveAdInfo(adInfo);
    InvokeAdDisplayClosedEvent(adInfo);
    Load(adInfo.PlacementType);
}

std::optional<AdInfo> CrossPromotionController::PromotionOf(AdType type) const {
    const auto found = _adInfoTable.find(type);
    // Gives a copy, which stays valid when an event handler changes the table.
    return found == _adInfoTable.end() ? std::nullopt : std::optional(found->second);
}

void CrossPromotionController::RemoveAdInfo(const AdInfo& adInfo) {
    // Erases by format, whichever promotion stands there.
    _adInfoTable.erase(adInfo.PlacementType);
    _resources.RemoveResource(adInfo);
}

// Logs the event and gives the set to raise it from, or nothing for `None`, in which case the
// callers raise nothing.
std::optional<FormatEvents> CrossPromotionController::Announce(std::string_view name, AdType type,
                                                               std::string_view details) {
    CrossPromotionLog::DebugInfo("[OCrossPromotion.Controller] {} / AdType: {}{}", name, NameOf(type),
                                 details);
    return _internalCallbacks.Of(type);
}

void CrossPromotionController::InvokeAdLoadedEvent(const AdInfo& adInfo) {
    if (const auto events = Announce("InvokeAdLoadedEvent", adInfo.PlacementType))
        events->Loaded.Raise(adInfo);
}

void CrossPromotionController::InvokeAdLoadFailedEvent(AdType type, const AdError& error) {
    const std::string details =
        fmt::format(" / ErrorType: {} / ErrorMessage: {}", NameOf(error.ErrorType), error.Message);
    if (const auto events = Announce("InvokeAdLoadFailedEvent", type, details))
        events->LoadFailed.Raise(error);
}

void CrossPromotionController::InvokeAdDisplayFinishedEvent(const AdInfo& adInfo) {
    if (const auto events = Announce("InvokeAdDisplayFinishedEvent", adInfo.PlacementType)) {
        events->DisplayFinished.Raise(adInfo);
    }
}

void CrossPromotionController::InvokeAdDisplayClosedEvent(const AdInfo& adInfo) {
    if (const auto events = Announce("InvokeAdDisplayClosedEvent", adInfo.PlacementType)) {
        events->DisplayClosed.Raise(adInfo);
    }
}

void CrossPromotionController::InvokeAdFallbackEvent(AdType type) {
    // The fallback event carries no format; listeners know it from the event they subscribed to.
    if (const auto events = Announce("InvokeAdFallbackEvent", type)) events->Fallback.Raise();
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
