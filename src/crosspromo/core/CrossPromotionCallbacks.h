/// The events by which the SDK reports everything. The app listens to `CrossPromotionCallbacks`; the debug
/// tool has a set of its own, so that neither hears the other.
///
///     CrossPromotionCallbacks->OnRewardLoadedEvent.Add(this, [this](const AdInfo&) { ... });
#pragma once

#include <optional>

#include "crosspromo/data/AdInfo.h"
#include "platform/core/RuntimeLocal.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {

/// The five events of one format, for code that serves them all.
struct FormatEvents {
    Event<const AdInfo&>& Loaded;
    Event<const AdError&>& LoadFailed;
    Event<const AdInfo&>& DisplayFinished;
    Event<const AdInfo&>& DisplayClosed;
    Event<>& Fallback;
};

/// An event that is raised only for the handlers that it had at an earlier moment.
class SessionFailedEvent {
public:
    Subscription Add(Lifetime owner, std::function<void(const AdError&)> handler);
    /// Raises the event for the handlers that it has now, however much later it is called.
    [[nodiscard]] std::function<void(const AdError&)> Snapshot() const;

private:
    /// Its first argument is how many handlers, counted from the oldest, are meant.
    Event<int, const AdError&> _event;
    int _addedCount = 0;
};

struct CrossPromotionInternalCallbacks {
    /// Nothing for `None`.
    std::optional<FormatEvents> Of(AdType type);

    Event<> OnInitializedEvent;
    /// Heard only by those who listened when the session was sent.
    SessionFailedEvent OnInitializeFailedEvent;

    Event<const AdInfo&> OnBannerLoadedEvent;
    Event<const AdError&> OnBannerLoadFailedEvent;
    Event<const AdInfo&> OnBannerDisplayFinishedEvent;
    Event<const AdInfo&> OnBannerDisplayClosedEvent;
    Event<> OnBannerFallbackEvent;

    Event<const AdInfo&> OnInterstitialLoadedEvent;
    Event<const AdError&> OnInterstitialLoadFailedEvent;
    Event<const AdInfo&> OnInterstitialDisplayFinishedEvent;
    Event<const AdInfo&> OnInterstitialDisplayClosedEvent;
    Event<> OnInterstitialFallbackEvent;

    Event<const AdInfo&> OnRewardLoadedEvent;
    Event<const AdError&> OnRewardLoadFailedEvent;
    Event<const AdInfo&> OnRewardDisplayFinishedEvent;
    Event<const AdInfo&> OnRewardDisplayClosedEvent;
    Event<> OnRewardFallbackEvent;
};

inline RuntimeLocal<CrossPromotionInternalCallbacks> CrossPromotionCallbacks;

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
