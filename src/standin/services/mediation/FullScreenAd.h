/// The stand-in's advertisement over the whole screen, with its countdown and its close button.
#pragma once

#include <functional>

namespace glacet::standin {

enum class FullScreenAdKind {
    /// Can be closed once the countdown is over.
    Interstitial,
    /// Can be closed at any time, but is only earned by waiting.
    Rewarded,
};

/// `onClosed` is told whether the countdown had run out. The advertisement is gone by then.
void ShowFullScreenAd(FullScreenAdKind kind, int seconds, std::function<void(bool)> onClosed);

}  // namespace glacet::standin
