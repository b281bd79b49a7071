/// One format of an advertising back end, such as its banner. The back end owns it, and never removes it.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "ads/AdType.h"

namespace glacet::Ombrix::Ads {

class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;

    [[nodiscard]] virtual Ads::AdType AdType() const = 0;
    [[nodiscard]] virtual const std::string& AdUnitId() const = 0;

    virtual void Initialize(Ads::AdType adType, std::string adUnit) = 0;
    virtual void Show(ResultCallback resultCallback, const std::any& adEventData) = 0;
    [[nodiscard]] virtual bool IsAdReady() const = 0;
    virtual void LoadAd() = 0;
    virtual void Close() = 0;

    /// A show has been asked for and has not ended.
    [[nodiscard]] virtual bool IsRunning() const = 0;
    [[nodiscard]] virtual bool IsShowing() const = 0;
    /// When the last show began, in seconds since 1970.
    [[nodiscard]] virtual std::int64_t GetWatchedTime() const = 0;
};

}  // namespace glacet::Ombrix::Ads
