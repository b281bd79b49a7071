/// Whether the bottom banner may show: the server's rule, on a screen that is tall enough to spare the room.
/// Both are bound in the container by their interfaces.
#pragma once

#include "ads/rules/LevelCondition.h"

namespace glacet {

struct PacketDataBannerAd;

class IBannerConditionByResolution {
public:
    virtual ~IBannerConditionByResolution() = default;

    /// The screen's height over its width has to be more than this.
    virtual void SetCondition(float aspectRatio) = 0;
    [[nodiscard]] virtual bool CanShowBanner() const = 0;
};

class IBannerConditionManager {
public:
    virtual ~IBannerConditionManager() = default;

    virtual void LoadData(const PacketDataBannerAd& packetData) = 0;
    [[nodiscard]] virtual bool IsAvailable(int level) const = 0;
};

class BannerConditionByResolution final : public IBannerConditionByResolution {
public:
    void SetCondition(float aspectRatio) override { _aspectRatio = aspectRatio; }
    [[nodiscard]] bool CanShowBanner() const override;

private:
    static constexpr float kDefaultAspectRatio = 1.5f;

    float _aspectRatio = kDefaultAspectRatio;
};

class BannerConditionManager final : public IBannerConditionManager {
public:
    void LoadData(const PacketDataBannerAd& packetData) override;
    [[nodiscard]] bool IsAvailable(int level) const override;

private:
    BannerConditionData _conditionData;
};

}  // namespace glacet
