/// Tells that a deletion was accepted, or that its waiting period is over, and leads back to the title.
#pragma once

#include "server/account/deletion/DeletionPopup.h"

namespace glacet {

enum class DeleteAccountType { Apply, Notice };

class DeleteAccountComplete_Popup final : public DeletionPopup {
public:
    struct DeleteCompleteParam : UiParamOf<UiType::DeleteAccountComplete> {
        DeleteAccountType PopupType = DeleteAccountType::Apply;
    };

    using DeletionPopup::DeletionPopup;

    static void Open(DeleteAccountType type);

    void Init() override;
};

}  // namespace glacet
