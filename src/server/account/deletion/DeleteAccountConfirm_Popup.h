/// The player types the confirming word, and the deletion is requested.
#pragma once

#include "server/account/deletion/DeletionPopup.h"

namespace glacet {

class DeleteAccountConfirm_Popup final : public DeletionPopup {
public:
    using DeletionPopup::DeletionPopup;

    void Init() override;

private:
    void RequestDeletion();
    void OnAccepted();
};

}  // namespace glacet
