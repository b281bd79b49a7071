/// A node of the UI tree: the base at the root, the main screen under it, its popups under that. A container
/// owns its controller, its template instance and its children. Once it has closed it is dead, and it is
/// freed when the frame ends; keep one as a `Handle`.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/UiBase.h"
#include "platform/reactive/Event.h"

namespace glacet {

class UiMgr;

/// What others may have a container do as it opens and closes.
struct IUiCallback {
    /// Runs between the controller's `Init` and its `Enter`, so only the controller can set it in time.
    Action<> OnOpenCallback;
    /// Runs after the controller's `Exit`.
    Action<> OnCloseCallback;
};

class UiContainer final : public Owner, public IUiCallback {
public:
    using ControllerFactory = std::unique_ptr<UiBase> (*)(UiContext*);

    template <class Controller>
    static std::unique_ptr<UiBase> Make(UiContext* context) {
        return std::make_unique<Controller>(context);
    }

    UiContainer(UiMgr& manager, UiType type, UiContainer* parent);

    /// Closes the children, newest first, and then this one. Only the first call acts.
    void Exit();

    [[nodiscard]] UiType Type() const { return _type; }
    /// Null for the base container.
    [[nodiscard]] UiContainer* Parent() const { return _parentContainer; }
    /// True from the start of `Exit`, and so while the children close.
    [[nodiscard]] bool IsClosing() const { return _isClosing; }
    [[nodiscard]] UiBase* MainUi() const { return _mainUi.get(); }
    /// Null for the base container.
    [[nodiscard]] UiContext* Context() const { return _context; }
    [[nodiscard]] const std::vector<std::shared_ptr<UiContainer>>& SubContainers() const {
        return _subContainers;
    }
    /// The newest child, or this container when it has none.
    [[nodiscard]] UiContainer& ActiveContainer() {
        return _subContainers.empty() ? *this : *_subContainers.back();
    }

    /// A controller clears this in its constructor to leave what is behind it touchable.
    bool isBlockBg = true;

private:
    friend class UiMgr;

    UiContainer& AddSubContainer(UiType type, ControllerFactory make, std::shared_ptr<IUiParam> uiParam);
    void CreateUi(ControllerFactory make, std::shared_ptr<IUiParam> uiParam);
    void CreateContext();
    void CloseSubContainers();
    /// False if it is not a child of this container. The blocker moves behind the child that is active then.
    bool RemoveSubConatiner(const UiContainer& child);

    UiMgr& _manager;
    UiType _type;
    UiContainer* _parentContainer;
    Handle<UiContext> _context;
    std::unique_ptr<UiBase> _mainUi;
    std::vector<std::shared_ptr<UiContainer>> _subContainers;
    bool _isClosing = false;
};

}  // namespace glacet
