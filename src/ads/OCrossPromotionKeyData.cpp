/*
 * Reads the cross-promotion key from the settings at each call, under a name that depends on the
 * platform.
 */
#include "ads/OCrossPromotionKeyData.h"

#include "platform/device/Device.h"

namespace glacet::OCrossPromotionKeyData {

std::string GetLiveKey() {
    const bool isIos = Device::Platform() == TargetPlatform::Ios;
    return Settings::Current().String(isIos ? "cross_promotion.ios_key" : "cross_promotion.android_key");
}

}  // namespace glacet::OCrossPromotionKeyData
