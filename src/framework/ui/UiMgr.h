/// Opens screens and popups from their templates and owns the tree of their containers. It also keeps the
/// loading cover, and the blocker behind the newest popup.
///
///     Message_Popup::MessageParam param;
///     param.msg = "Hello";
///     CoreServices::Ui()->OpenPopup<Message_Popup>(UiType::Message, param);
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "framework/app/MonoSingleton.h"
#include "framework/ui/UiContainer.h"

namespace glacet {

class CanvasReference;
class UiLoadingScreen;

/// What a UI is opened with: nothing, a parameter record, or a shared pointer to one.
struct UiArgument {
    UiArgument() = default;
    UiArgument(std::nullptr_t) {}
    template <std::derived_from<IUiParam> Param>
    UiArgument(Param record) : param(std::make_shared<Param>(std::move(record))) {}
    template <std::derived_from<IUiParam> Param>
    UiArgument(std::shared_ptr<Param> record) : param(std::move(record)) {}

    std::shared_ptr<IUiParam> param;
};

class UiMgr final : public MonoSingleton<UiMgr> {
public:
    void Configure(const Properties& properties) override;

    /// Makes the base container and hides the cover.
    void Init();

    /// Replaces the main screen, and its popups with it.
    template <std::derived_from<UiBase> Controller>
    UiContainer* Open(UiType type, UiArgument uiParam = {}) {
        return Open(type, &UiContainer::Make<Controller>, std::move(uiParam));
    }
    UiContainer* Open(UiType type, UiContainer::ControllerFactory make, UiArgument uiParam);

    /// Over the main screen, as a sibling of the popups that are open already.
    template <std::derived_from<UiBase> Controller>
    UiContainer* OpenPopup(UiType type, UiArgument uiParam = {}) {
        return OpenPopup(type, &UiContainer::Make<Controller>, std::move(uiParam));
    }

    /// One switch, not a count: the first `false` takes the cover off.
    void SetLoading(bool isEnable);
    void SetLoading_Scene(bool isEnable);
    [[nodiscard]] bool IsLoading() const { return _isLoading; }

    [[nodiscard]] bool IsPopupOpened() const;
    [[nodiscard]] bool IsOpen(UiType type) const;
    /// The screen and the popups that are open, in opening order.
    [[nodiscard]] std::vector<UiContainer*> Containers() const;

    [[nodiscard]] glacet::CanvasReference* CanvasReference() const { return _canvasReference; }

private:
    friend class UiContainer;

    UiContainer* OpenPopup(UiType type, UiContainer::ControllerFactory make, UiArgument uiParam);
    UiContainer& Base();
    /// Shows the blocker as the first child of `parent`, behind all else in it, or hides it when there is
    /// none.
    void SetUiBlock(SceneObject* parent);
    /// The template behind which the blocker goes when `container` is the active one; null if it blocks
    /// nothing.
    static SceneObject* BlockerParentFor(const UiContainer& container);
    void SwitchCover(bool isEnable, void (UiLoadingScreen::*choosePicture)());

    UiLoadingScreen* _loadingScreen = nullptr;
    Handle<SceneObject> _blocker;
    glacet::CanvasReference* _canvasReference = nullptr;
    SceneObject* _uiRoot = nullptr;
    std::unique_ptr<UiContainer> _baseContainer;
    bool _isLoading = false;
};

}  // namespace glacet
