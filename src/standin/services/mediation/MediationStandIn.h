/// Stands in for the ad-mediation SDK, with advertisements for a product that does not exist. It serves one
/// unit of each format. Its settings, under `standin.mediation`, are read at each use:
///
/// - `fail_load` and `fail_display` list the formats that fail: banner, rectangle, interstitial, rewarded or
/// all;
/// - `load_seconds`, `interstitial_seconds` and `rewarded_seconds` are how long those take.
#pragma once

#include <map>

#include "platform/scene/SceneObject.h"
#include "platform/services/MediationSdk.h"

namespace glacet::standin {

class MediationStandIn final : public IMediationSdk, public Owner {
public:
    /// Without a key it never initialises.
    void SetSdkKey(std::string key) override { _hasKey = !key.empty(); }
    void SetHasUserConsent(bool hasConsent) override { _hasConsent = hasConsent; }
    void InitializeSdk() override;
    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }

    void Load(MediationFormat format, const std::string& adUnit) override;
    [[nodiscard]] bool IsReady(MediationFormat format, const std::string& adUnit) const override;
    void Show(MediationFormat format, const std::string& adUnit) override;
    void Hide(MediationFormat format, const std::string& adUnit) override;
    MediationCallbacks& CallbacksOf(MediationFormat format) override { return _slots[format].callbacks; }

    void SetBannerBackgroundColor(const std::string& adUnit, Color color) override;
    [[nodiscard]] Rect GetBannerLayout(const std::string& adUnit) const override;
    [[nodiscard]] float GetAdaptiveBannerHeight() const override;
    void UpdateMRecPosition(const std::string& adUnit, Vec2 position) override;

    void SetLocalExtraParameter(MediationFormat format, const std::string& adUnit, const std::string& key,
                                MediationParameter value) override;
    void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> identifiers) override;
    /// Shows all that the SDK has been told, and can make loads fail.
    void ShowMediationDebugger() override;

private:
    struct Slot {
        MediationCallbacks callbacks;
        std::string adUnit;
        std::map<std::string, MediationParameter> parameters;
        bool isLoaded = false;
        /// Of a banner or a medium rectangle.
        Handle<SceneObject> view;
    };

    void ShowFullScreen(MediationFormat format, const std::string& adUnit);
    void ReportLater(MediationCallbacks::UnitEvent& notification, std::string adUnit);
    /// The advertisement itself inside a format's view, or null.
    [[nodiscard]] SceneObject* Creative(MediationFormat format) const;
    [[nodiscard]] std::string Describe() const;

    std::map<MediationFormat, Slot> _slots;
    bool _hasKey = false;
    bool _hasConsent = false;
    bool _isInitialized = false;
    bool _isTestDevice = false;
};

}  // namespace glacet::standin
