/// The mediation SDK tells everybody about every ad unit, and a format minds only its own.
#pragma once

#include "ads/service/AdvertisementBase.h"
#include "platform/services/MediationSdk.h"

namespace glacet::Ombrix::Ads {

inline void ListenForUnit(const AdvertisementBase& format, MediationCallbacks::UnitEvent& notification,
                          std::function<void()> handler) {
    notification.Add(format, [&format, handler = std::move(handler)](const std::string& adUnitId) {
        if (adUnitId == format.AdUnitId()) handler();
    });
}

}  // namespace glacet::Ombrix::Ads
