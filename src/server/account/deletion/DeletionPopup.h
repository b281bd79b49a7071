/// What the four popups of account deletion share: each has its own answer to the back button.
#pragma once

#include <functional>

#include "framework/ui/UiBase.h"
#include "platform/reactive/Event.h"

namespace glacet {

class DeletionPopup : public UiBase {
public:
    using UiBase::UiBase;

protected:
    /// Escape runs `handler` while nothing lies over this popup.
    void OnEscape(std::function<void()> handler);

private:
    Routine WatchEscape(std::function<void()> handler) const;
    [[nodiscard]] bool IsInFront() const;
};

}  // namespace glacet
