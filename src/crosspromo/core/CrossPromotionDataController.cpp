/*
 * Picks the server address and loads the configuration once, then makes the two scene objects on
 * request from the prefabs named there. Both are kept as handles, and their components are looked
 * up at each use.
 */
#include "crosspromo/core/CrossPromotionDataController.h"

#include "crosspromo/debug/DebugToolView.h"
#include "crosspromo/ui/CrossPromotionUI.h"
#include "crosspromo/utils/CrossPromotionLog.h"
#include "platform/scene/Template.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {
namespace {

SceneObject* InstantiateForAllScenes(const std::string& prefab) {
    SceneObject* object = Instantiate(prefab);
    if (object) object->KeepAcrossScenes();
    return object;
}

template <class T>
T* ComponentOn(const SceneObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

CrossPromotionDataController::CrossPromotionDataController(std::string adKey, bool debugMode)
    : _url(debugMode ? CrossPromotionConfig::DevUrl() : CrossPromotionConfig::LiveUrl()),
      _adKey(std::move(adKey)),
      _config(CrossPromotionConfig::Load()) {
    // The member is passed, as adKey has been moved from by now.
    ConcealKey(_adKey);
}

void CrossPromotionDataController::CreateUI(ICrossPromotionController& controller,
                                            ICrossPromotionAnalytics& analytics) {
    if (!_config) return;
    // A second call replaces the screens instead of adding another set.
    Destroy(_crossPromotionUI);
    _crossPromotionUI = InstantiateForAllScenes(_config->UIPrefab);
    if (CrossPromotionUI* ui = GetUI()) ui->Initialize(controller, analytics, *_config);
}

CrossPromotionUI* CrossPromotionDataController::GetUI() const {
    return ComponentOn<CrossPromotionUI>(_crossPromotionUI);
}

void CrossPromotionDataController::OpenDebugger(const std::string& devKey, const std::string& liveKey) {
    if (!_config) return;
    // A tool that was made before is shown again as it is, and the new keys are not used.
    if (_debuggerUI) return _debuggerUI->SetActive(true);
    _debuggerUI = InstantiateForAllScenes(_config->DebuggerUIPrefab);
    if (auto* view = ComponentOn<DebugToolView>(_debuggerUI)) view->Initialize(devKey, liveKey, true);
}

void CrossPromotionDataController::Dispose() {
    // Without the configuration, CreateUI and OpenDebugger return at once, so neither makes an
    // object again after this.
    _config.reset();
    Destroy(_crossPromotionUI);
    Destroy(_debuggerUI);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
