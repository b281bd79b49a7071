/*
 * Keeps a tree with a base container at its root, the main screen beneath it and popups beneath
 * the screen. Opening a screen first closes the old branch, while opening a popup adds to the
 * current one and then lays a shield over it. After a popup opens or a container is removed, the
 * single blocker object moves behind whatever is active then. The loading cover is separate from
 * the tree and is switched by a flag.
 */
#include "framework/ui/UiMgr.h"

#include <algorithm>

#include "framework/sdk/CanvasUtils.h"
#include "framework/ui/OpeningShield.h"
#include "framework/ui/widgets/CanvasReference.h"
#include "framework/ui/widgets/UiLoadingScreen.h"
#include "platform/device/Screen.h"
#include "platform/scene/Properties.h"

namespace glacet {
namespace {

/// How far the blocker reaches beyond the screen, so that a popup can move without uncovering an edge.
constexpr float kBlockerOverhang = 500;

Vec2 BlockerSize() {
    // On a screen narrower than the reference, the canvas has more units than the screen has pixels.
    const float scale = std::min(1.0f, CanvasUtils::GetScaleFactor(Screen::Width(), Screen::Height()));
    // At a scale of 0.5, a width of 540 pixels becomes 540 / 0.5 + 500 = 1580 units. A scale above
    // 1 is taken as 1.
    return Screen::Size() / scale + Vec2{kBlockerOverhang, kBlockerOverhang};
}

void CollectSubContainers(const UiContainer& parent, std::vector<UiContainer*>& containers) {
    for (const auto& child : parent.SubContainers()) {
        // A container goes in ahead of its own children, and the base is never listed.
        containers.push_back(child.get());
        CollectSubContainers(*child, containers);
    }
}

}  // namespace

void UiMgr::Configure(const Properties& properties) {
    _loadingScreen = properties.Ref<UiLoadingScreen>("loadingScreen");
    _blocker = properties.Object("UiBlock_Image");
    _canvasReference = properties.Ref<glacet::CanvasReference>("canvasReference");
    _uiRoot = properties.Object("uiRoot_Tr");
}

void UiMgr::Init() {
    Base();
    if (_loadingScreen) _loadingScreen->SetActive(false);
    if (_blocker) _blocker->transform.sizeDelta = BlockerSize();
}

UiContainer& UiMgr::Base() {
    // Made on first use, so a screen can be opened before Init has run.
    if (!_baseContainer) {
        _baseContainer = std::make_unique<UiContainer>(*this, UiType::Base, nullptr);
        _baseContainer->CreateUi(&UiContainer::Make<InitPopup>, nullptr);
    }
    return *_baseContainer;
}

UiContainer* UiMgr::Open(UiType type, UiContainer::ControllerFactory make, UiArgument uiParam) {
    // The old screen finishes its exit before the new controller is made. Popups opened by that
    // exit are closed as well.
    Base().CloseSubContainers();
    return &Base().AddSubContainer(type, make, std::move(uiParam.param));
}

UiContainer* UiMgr::OpenPopup(UiType type, UiContainer::ControllerFactory make, UiArgument uiParam) {
    // With no main screen this is the base itself, and the popup becomes its direct child.
    UiContainer& screen = Base().ActiveContainer();
    UiContainer& popup = screen.AddSubContainer(type, make, std::move(uiParam.param));
    OpeningShield::Cover(popup);
    // Not always behind `popup`: while it opened, it may have closed itself or opened another.
    SetUiBlock(BlockerParentFor(Base().ActiveContainer().ActiveContainer()));
    // Never null, but a popup that closed itself while opening is already dead here and is freed
    // when the frame ends.
    return &popup;
}

SceneObject* UiMgr::BlockerParentFor(const UiContainer& container) {
    // The base has no context, so the blocker is hidden once the last screen has gone.
    const UiContext* context = container.isBlockBg ? container.Context() : nullptr;
    return context ? &context->Object() : nullptr;
}

void UiMgr::SetUiBlock(SceneObject* parent) {
    if (!_blocker) return;
    _blocker->SetActive(parent != nullptr);
    // UiContainer::Exit gets here before it destroys its template, so the blocker leaves in time
    // and is not destroyed along with its parent.
    _blocker->SetParent(parent ? parent : _uiRoot);
    // Sibling order belongs to the parent, so this has to follow the move.
    _blocker->SetAsFirstSibling();
    _blocker->transform.sizeDelta = BlockerSize();
    _blocker->SetWorldPosition(AtDepth(Screen::Size() / 2, 0));
    // Behind a main screen it would dim the scene that the screen stands on.
    const UiContext* context = parent ? parent->GetComponent<UiContext>() : nullptr;
    _blocker->opacity = context && context->IsPopup ? 1 : 0;
}

void UiMgr::SetLoading(bool isEnable) {
    // A repeated true is ignored, so a loading picture already shown by SetLoading_Scene is not
    // swapped for the black screen. The scene variant has no such test and does replace the
    // picture.
    if (!(_isLoading && isEnable)) SwitchCover(isEnable, &UiLoadingScreen::SetBlackScreen);
}

void UiMgr::SetLoading_Scene(bool isEnable) {
    SwitchCover(isEnable, &UiLoadingScreen::SetLoadingScreen);
}

void UiMgr::SwitchCover(bool isEnable, void (UiLoadingScreen::*choosePicture)()) {
    if (!_loadingScreen) return;
    _isLoading = isEnable;
    LogInfo("LoaingState: {}", BoolText(isEnable));
    if (isEnable) (_loadingScreen->*choosePicture)();
    _loadingScreen->SetActive(isEnable);
}

bool UiMgr::IsPopupOpened() const {
    // The flag in the template decides, not the depth in the tree.
    return std::ranges::any_of(Containers(), [](const UiContainer* container) {
        return container->Context() && container->Context()->IsPopup;
    });
}

bool UiMgr::IsOpen(UiType type) const {
    // A container that is closing still counts until its parent has removed it.
    return std::ranges::count(Containers(), type, &UiContainer::Type) > 0;
}

std::vector<UiContainer*> UiMgr::Containers() const {
    std::vector<UiContainer*> containers;
    if (_baseContainer) CollectSubContainers(*_baseContainer, containers);
    return containers;
}

}  // namespace glacet
