#include "server/account/deletion/DeletionPopup.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/device/Input.h"

namespace glacet {

void DeletionPopup::OnEscape(std::function<void()> handler) {
    StartCoroutine(WatchEscape(std::move(handler)));
}

Routine DeletionPopup::WatchEscape(std::function<void()> handler) const {
    for (;;) {
        // Judged a frame ahead, or the press that closes a message over this popup would close it too.
        const bool wasInFront = IsInFront();
        co_await NextFrame();
        if (wasInFront && Input::KeyPressed("Escape")) handler();
    }
}

bool DeletionPopup::IsInFront() const {
    const UiMgr* ui = CoreServices::Ui();
    if (!ui || ui->IsLoading()) return false;
    const std::vector<UiContainer*> containers = ui->Containers();
    return !containers.empty() && containers.back()->MainUi() == this;
}

}  // namespace glacet
