/// Holds what one SDK stack is set up with (configuration, server and key), and makes and destroys its two
/// scene objects: the ad screens and the debug tool.
#pragma once

#include <optional>
#include <string>

#include "crosspromo/core/CrossPromotionConfig.h"
#include "platform/scene/SceneObject.h"

namespace glacet::Ombrix::CrossPromotion {
inline namespace Analytics {
class ICrossPromotionAnalytics;
}
inline namespace UI {
class CrossPromotionUI;
}
}  // namespace glacet::Ombrix::CrossPromotion

namespace glacet::Ombrix::CrossPromotion::inline Core {

class ICrossPromotionController;

class ICrossPromotionDataController {
public:
    virtual ~ICrossPromotionDataController() = default;

    [[nodiscard]] virtual const std::string& GetUrl() const = 0;
    [[nodiscard]] virtual const std::optional<CrossPromotionConfig>& GetConfig() const = 0;
    /// Like `OpenDebugger`, it does nothing without the configuration.
    virtual void CreateUI(ICrossPromotionController& controller, ICrossPromotionAnalytics& analytics) = 0;
    /// Null until `CreateUI` has made it.
    [[nodiscard]] virtual CrossPromotionUI* GetUI() const = 0;
    [[nodiscard]] virtual const std::string& GetAdKey() const = 0;
    virtual void OpenDebugger(const std::string& devKey, const std::string& liveKey) = 0;
    /// Forgets the configuration, and destroys both objects.
    virtual void Dispose() = 0;

    [[nodiscard]] int NetworkTimeOut() const { return GetConfig() ? GetConfig()->NetworkTimeOut : 0; }
};

class CrossPromotionDataController final : public ICrossPromotionDataController {
public:
    /// With `debugMode` the stack talks to the test server.
    CrossPromotionDataController(std::string adKey, bool debugMode);

    [[nodiscard]] const std::string& GetUrl() const override { return _url; }
    [[nodiscard]] const std::optional<CrossPromotionConfig>& GetConfig() const override { return _config; }
    void CreateUI(ICrossPromotionController& controller, ICrossPromotionAnalytics& analytics) override;
    [[nodiscard]] CrossPromotionUI* GetUI() const override;
    [[nodiscard]] const std::string& GetAdKey() const override { return _adKey; }
    void OpenDebugger(const std::string& devKey, const std::string& liveKey) override;
    void Dispose() override;

private:
    std::string _url;
    std::string _adKey;
    std::optional<CrossPromotionConfig> _config;
    Handle<SceneObject> _crossPromotionUI;
    Handle<SceneObject> _debuggerUI;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
