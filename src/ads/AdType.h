/// The formats of advertisement, and how the showing of one ends.
#pragma once

#include "platform/reactive/Event.h"

namespace glacet::Ombrix::Ads {

enum class AdType { None, Interstitial, Reward, Banner, MREC };

/// Called with `success`, `canceled` and the format that answered. May be empty.
using ResultCallback = Action<bool, bool, AdType>;

}  // namespace glacet::Ombrix::Ads
