/// Shows the maker's mark for `animationTime` seconds, and then says so.
#pragma once

#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"

namespace glacet {

class SplashScreen final : public Component {
public:
    void Configure(const Properties& properties) override;

    Event<> EndSplashScreenAnimationCallback;

private:
    void Awake() override { StartCoroutine(Show()); }
    Routine Show();

    float _animationTime = 0;
    bool _disableOnCompleted = false;
    SceneObject* _canvas = nullptr;
};

}  // namespace glacet
