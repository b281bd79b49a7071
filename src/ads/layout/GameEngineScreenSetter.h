/// Raises the board's top line, `Config->START_Y`, while the banner shows; the pieces and the taps follow it.
/// It sits in the play scene, where the engine finds it.
#pragma once

#include "ads/layout/BannerUtils.h"
#include "board/engine/IScreenSetter.h"
#include "platform/scene/Component.h"

namespace glacet {

struct SceneChangedEvent;

class GameEngineScreenSetter final : public Component, public IScreenSetter {
public:
    /// The engine calls this before it lays a level out.
    void UpdateInGameCenterPosition() override;
    void StopWaitingForBannerActuallyShown() { _banner.StopWaiting(); }

    /// In pixels; 0 without a banner.
    [[nodiscard]] float BoardHeightOffset() const { return _boardHeightOffset; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSceneChanged(const SceneChangedEvent& change) const;

    BannerWatcher _banner{this, [this] { UpdateInGameCenterPosition(); }};
    float _originalHeight = 0;
    float _boardHeightOffset = 0;
};

}  // namespace glacet
