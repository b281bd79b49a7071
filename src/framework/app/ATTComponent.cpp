/*
 * Initializes the tracking manager, asks for permission once that reports back, ticks it every
 * frame and refreshes its status when the app regains focus.
 */
#include "framework/app/ATTComponent.h"

#include "framework/sdk/tracking/IAppTrackingTransparencyManager.h"
#include "platform/inject/Container.h"

namespace glacet {

void ATTComponent::Awake() {
    _attManager = &Inject<IAppTrackingTransparencyManager>();
    _attManager->Initialize({this, [this] { _attManager->Request({}); }});
}

void ATTComponent::Update() {
    _attManager->Tick();
}

void ATTComponent::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) _attManager->RefreshStatus();
}

}  // namespace glacet
