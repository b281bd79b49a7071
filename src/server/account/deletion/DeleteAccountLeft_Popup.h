/// The account is pending deletion: shows the time left, and offers to cancel the deletion or to log out.
#pragma once

#include <cstdint>

#include "server/account/deletion/DeletionPopup.h"

namespace glacet {

class DeleteAccountLeft_Popup final : public DeletionPopup {
public:
    struct DeleteAccountLeftParam : UiParamOf<UiType::DeleteAccountLeft> {
        std::int64_t RemainTime = 0;
        /// The rest of an interrupted login. When it is given, it runs in place of `IntroProceedCallback`.
        Action<> PlatformLoginCallback;
        /// The player has left, or the cancellation was refused.
        Action<> IntroCloseCallback;
        /// The deletion has been cancelled.
        Action<> IntroProceedCallback;
    };

    using DeletionPopup::DeletionPopup;

    void Init() override;
    /// Being closed from outside counts as leaving.
    void Exit() override { OnClickClose(); }

private:
    Routine CountDown();
    [[nodiscard]] double SecondsLeft() const;
    void ShowTimeLeft() const;
    void OnClickClose();
    void OnClickProceed();
    void OnCancelled();

    DeleteAccountLeftParam _param;
    std::int64_t _openedAtMilliseconds = 0;
    /// A button has acted, or its request is still out.
    bool _isClicked = false;
};

}  // namespace glacet
