/*
 * Gathers the events of a format into one set, and limits a session failure to the handlers
 * present when a snapshot was taken.
 */
#include "crosspromo/core/CrossPromotionCallbacks.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {

Subscription SessionFailedEvent::Add(Lifetime owner, std::function<void(const AdError&)> handler) {
    // Handlers are numbered as they are added, and the count never goes down. With two handlers,
    // numbers 0 and 1, a snapshot holds 2; a third gets number 2 and is passed over, as 2 is not
    // below 2.
    return _event.Add(std::move(owner),
                      [place = _addedCount++, handler = std::move(handler)](int count, const AdError& error) {
                          if (place < count) handler(error);
                      });
}

std::function<void(const AdError&)> SessionFailedEvent::Snapshot() const {
    // Keeps a pointer to this event, which must outlive the function.
    return [this, count = _addedCount](const AdError& error) { _event.Raise(count, error); };
}

std::optional<FormatEvents> CrossPromotionInternalCallbacks::Of(AdType type) {
    switch (type) {
        case AdType::Banner:
            // The order must match the fields of `FormatEvents`: several share a type, so a swap
            // would still compile.
            return FormatEvents{OnBannerLoadedEvent, OnBannerLoadFailedEvent, OnBannerDisplayFinishedEvent,
                                OnBannerDisplayClosedEvent, OnBannerFallbackEvent};
        case AdType::Interstitial:
            return FormatEvents{OnInterstitialLoadedEvent, OnInterstitialLoadFailedEvent,
                                OnInterstitialDisplayFinishedEvent, OnInterstitialDisplayClosedEvent,
                                OnInterstitialFallbackEvent};
        case AdType::Reward:
            return FormatEvents{OnRewardLoadedEvent, OnRewardLoadFailedEvent, OnRewardDisplayFinishedEvent,
                                OnRewardDisplayClosedEvent, OnRewardFallbackEvent};
        case AdType::None: break;
    }
    return std::nullopt;
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
