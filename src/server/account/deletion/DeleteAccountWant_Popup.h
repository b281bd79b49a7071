/// The first step of deleting an account: it explains the waiting period.
#pragma once

#include "server/account/deletion/DeletionPopup.h"

namespace glacet {

class DeleteAccountWant_Popup final : public DeletionPopup {
public:
    using DeletionPopup::DeletionPopup;

    void Init() override;
};

}  // namespace glacet
