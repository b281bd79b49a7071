/// The keys of the cross-promotion SDK.
#pragma once

#include <string>

namespace glacet::OCrossPromotionKeyData {

/// The setting `cross_promotion.ios_key` on iOS, and `cross_promotion.android_key` everywhere else.
std::string GetLiveKey();

inline std::string GetKey() {
    return GetLiveKey();
}

inline std::string GetDevKey() {
    return {};
}

}  // namespace glacet::OCrossPromotionKeyData
