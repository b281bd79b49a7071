/// The formats of advertisement, and how the showing of one ends.
#pragma once

#include <string_view>

#include "platform/reactive/Event.h"

namespace glacet::Ombrix::Ads {

enum class AdType { None, Interstitial, Reward, Banner, MREC };

constexpr std::string_view NameOf(AdType adType) {
    switch (adType) {
        case AdType::None: return "None";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Reward: return "Reward";
        case AdType::Banner: return "Banner";
        case AdType::MREC: return "MREC";
    }
    return "Unknown";
}

constexpr bool IsFullScreen(AdType adType) {
    return adType == AdType::Interstitial || adType == AdType::Reward;
}

/// Called with `success`, `canceled` and the format that answered. May be empty.
using ResultCallback = Action<bool, bool, AdType>;

}  // namespace glacet::Ombrix::Ads
