/// The controller of a screen or popup. Its container owns it: it dies when the container has closed, taking
/// its callbacks and routines along, and is freed when that frame ends. A handler may therefore go on after
/// `Close()`, but whatever it starts from then on needs another owner.
///
///     class Message_Popup final : public UiBase {
///     public:
///         using UiBase::UiBase;
///         void Init() override { OnClick("Yes_Button", [this] { Close(); }); }
///     };
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/UiContext.h"
#include "framework/ui/UiType.h"
#include "platform/core/Strings.h"

namespace glacet {

class UiBase : public Owner {
public:
    static constexpr std::string_view kCloseButtonKey = "Close_Button.Button";

    explicit UiBase(UiContext* context);
    virtual ~UiBase() = default;

    /// Looks up elements and subscribes to them; the parameter is there.
    virtual void Init() {}
    virtual void Enter() {}
    /// Runs while the controller is still alive, after the popups over it have closed.
    virtual void Exit() {}

    /// A second call does nothing.
    void Close();

    [[nodiscard]] bool IsExistUi(std::string_view bindKey) const;

    /// Never null: a missing element is logged as an error, which fails the tests, and a hidden blank takes
    /// its place.
    template <class T>
    [[nodiscard]] T* GetUi(std::string_view bindKey) const {
        if (T* element = uiContext ? uiContext->Get<T>(bindKey) : nullptr) return element;
        if constexpr (std::same_as<T, SceneObject>) {
            return MakeBlank();
        } else {
            return MakeBlank()->AddComponent<T>();
        }
    }

    /// The same by the element's name, for the kind follows from `T`.
    template <class T>
    [[nodiscard]] T* Element(std::string_view name) const {
        const std::string kind =
            std::same_as<T, SceneObject> ? std::string(kObjectBindKind) : ShortTypeName(typeid(T));
        return GetUi<T>(std::string(name) + '.' + kind);
    }

    /// Null without a parameter of that class.
    template <class T>
    [[nodiscard]] T* GetParam() const {
        return dynamic_cast<T*>(UiParam.get());
    }

    RoutineHandle StartCoroutine(Routine routine) { return StartRoutine(this, std::move(routine)); }
    static void StopCoroutine(RoutineHandle routine) { routine.Stop(); }

    /// Null only for the base container, which has no template.
    UiContext* const uiContext;
    std::shared_ptr<IUiParam> UiParam;

protected:
    void OnClick(std::string_view buttonName, std::function<void()> handler);

    /// What a click on `Close_Button` does. Override this to do more: a second handler on that button would
    /// die with the controller before its turn came.
    virtual void OnCloseButton() { Close(); }

private:
    friend class UiContainer;

    [[nodiscard]] SceneObject* MakeBlank() const;

    UiContainer* _container = nullptr;
};

/// The controller of the base container.
class InitPopup final : public UiBase {
public:
    using UiBase::UiBase;
};

}  // namespace glacet
