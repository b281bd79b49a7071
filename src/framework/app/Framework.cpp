/*
 * Registers the component types, fills the container and tells the state machine how to show the
 * title. `StartFrameworkAlone` runs these steps in the order that they need and then makes the
 * managers from a template. A full start needs the same order: types and bindings first, then the
 * objects that use them.
 */
#include "framework/app/Framework.h"

#include "framework/app/ATTComponent.h"
#include "framework/app/CoreServices.h"
#include "framework/app/Installers.h"
#include "framework/app/Main.h"
#include "framework/app/SplashScreen.h"
#include "framework/app/states/StateMgr.h"
#include "framework/sdk/CoroutineManager.h"
#include "framework/sdk/DontDestroy.h"
#include "framework/sdk/SafeArea.h"
#include "framework/services/AudioMgr.h"
#include "framework/services/FcmMgr.h"
#include "framework/services/ResMgr.h"
#include "framework/services/Tools.h"
#include "framework/services/UIAudioComponent.h"
#include "framework/ui/BackButton.h"
#include "framework/ui/UiBinder.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/title/TitleSceneUi.h"
#include "framework/ui/widgets/AnimationPlayAtRandom.h"
#include "framework/ui/widgets/CanvasReference.h"
#include "framework/ui/widgets/ImageAnimation.h"
#include "framework/ui/widgets/TitleImage.h"
#include "framework/ui/widgets/UiLoadingScreen.h"
#include "framework/ui/widgets/UiTmpLocaleSet.h"
#include "platform/inject/Container.h"
#include "platform/scene/Template.h"
#include "platform/ui/PlatformComponents.h"

namespace glacet {

// A new framework component that a template names has to be added to one of these lists.
void RegisterFrameworkComponents() {
    RegisterComponents<CoreServices, StateMgr, Main, SplashScreen, ATTComponent>();
    RegisterComponents<CoroutineManager, DontDestroy, SafeArea>();
    RegisterComponents<AudioMgr, FcmMgr, ResMgr, Tools, UIAudioComponent>();
    RegisterComponents<BackButton, UiBinder, UiContext, UiMgr>();
    RegisterComponents<AnimationPlayAtRandom, CanvasReference, ImageAnimation, TitleImage, UiLoadingScreen,
                       UiTmpLocaleSet>();
}

void InstallFramework() {
    Container& container = Container::Current();
    // This one goes first: `PlaySceneInstaller` resolves the `SignalBus` that is bound here.
    PersistentInstaller(container);
    StateInstaller(container);
    PlaySceneInstaller(container);
    UiContextInstaller(container);
    // Both entries are keyed by the type that `TitleState::GetSceneUiType` gives, by which
    // `StateMgr` looks them up at a switch.
    StateMgr::SetMainScreen<TitleSceneUi>(UiType::TitleSceneUi);
    StateMgr::SetPreparation(UiType::TitleSceneUi, &TitleSceneUi::Prepare);
}

void StartFrameworkAlone() {
    RegisterPlatformComponents();
    RegisterFrameworkComponents();
    InstallFramework();
    // The types and bindings are in place by now, and the container starts only when the managers
    // exist.
    Instantiate("Prefabs/Core/FrameworkServices");
    Container::Current().Start();
}

}  // namespace glacet
