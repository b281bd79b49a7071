/*
 * Hides the canvas, if told to and if there is one, before raising the event, so listeners find it
 * already gone. The event comes either way.
 */
#include "framework/app/SplashScreen.h"

#include "platform/scene/Properties.h"

namespace glacet {

void SplashScreen::Configure(const Properties& properties) {
    _animationTime = properties.Float("animationTime");
    _disableOnCompleted = properties.Bool("disableOnCompleted");
    _canvas = properties.Object("canvas");
}

Routine SplashScreen::Show() {
    co_await Seconds(_animationTime);
    if (_disableOnCompleted && _canvas) _canvas->SetActive(false);
    EndSplashScreenAnimationCallback.Raise();
}

}  // namespace glacet
