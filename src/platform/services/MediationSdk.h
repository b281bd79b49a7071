/// The ad-mediation SDK, which fetches and shows the advertisements of many networks. Whatever it reports, it
/// reports on a later frame.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/reactive/Event.h"

namespace glacet {

enum class MediationFormat { Banner, MediumRectangle, Interstitial, Rewarded };

/// What the SDK reports of one format, each time with the ad unit's id. The two views only report loads.
struct MediationCallbacks {
    using UnitEvent = Event<const std::string&>;

    UnitEvent OnLoaded;
    UnitEvent OnLoadFailed;
    UnitEvent OnDisplayFailed;
    UnitEvent OnHidden;
    UnitEvent OnRewardReceived;
};

using MediationParameter = std::variant<bool, int>;

class IMediationSdk {
public:
    /// The SDK measures in units that do not depend on the density of the screen.
    static constexpr float kUnitsPerInch = 160;

    virtual ~IMediationSdk() = default;

    virtual void SetSdkKey(std::string key) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void InitializeSdk() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    /// For the two views this creates them, hidden: a banner at the bottom centre of the screen, a medium
    /// rectangle in its middle.
    virtual void Load(MediationFormat format, const std::string& adUnit) = 0;
    [[nodiscard]] virtual bool IsReady(MediationFormat format, const std::string& adUnit) const = 0;
    virtual void Show(MediationFormat format, const std::string& adUnit) = 0;
    /// For the two views.
    virtual void Hide(MediationFormat format, const std::string& adUnit) = 0;
    virtual MediationCallbacks& CallbacksOf(MediationFormat format) = 0;

    virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
    /// In pixels, from the top left of the screen.
    [[nodiscard]] virtual Rect GetBannerLayout(const std::string& adUnit) const = 0;
    /// Of a banner as wide as the screen, in the SDK's units.
    [[nodiscard]] virtual float GetAdaptiveBannerHeight() const = 0;
    /// Of its top left corner from the screen's, in the same units.
    virtual void UpdateMRecPosition(const std::string& adUnit, Vec2 position) = 0;

    /// For the adapter of a network to read.
    virtual void SetLocalExtraParameter(MediationFormat format, const std::string& adUnit,
                                        const std::string& key, MediationParameter value) = 0;
    virtual void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> identifiers) = 0;
    virtual void ShowMediationDebugger() = 0;

    Event<> OnSdkInitialized;
};

}  // namespace glacet
