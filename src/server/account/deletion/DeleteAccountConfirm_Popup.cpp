#include "server/account/deletion/DeleteAccountConfirm_Popup.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/popups/ConnectionFailure.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "server/account/AuthMgr.h"
#include "server/account/apple/AppleLoginMgr.h"
#include "server/account/deletion/DeleteAccountComplete_Popup.h"
#include "server/account/deletion/DeleteAccountConst.h"
#include "server/account/deletion/DeleteAccountManager.h"

namespace glacet {

void DeleteAccountConfirm_Popup::Init() {
    auto* input = Element<InputField>("Input");
    input->SetValue("");
    input->OnValueChanged().Subscribe(this, [this](const std::string& text) {
        const bool isConfirmed = text == DeleteAccountConst::Confirm;
        Element<Button>("Confirm")->Object().SetActive(isConfirmed);
        Element<SceneObject>("NotConfirmed")->SetActive(!isConfirmed);
    });
    input->Focus();

    const auto close = [this] { Close(); };
    OnClick("Back", close);
    OnClick("Close", close);
    OnEscape(close);
    OnClick("Confirm", [this] { RequestDeletion(); });
}

void DeleteAccountConfirm_Popup::RequestDeletion() {
    CoreServices::DeleteAccountManager()->RequestDeleteAccount(
        {this, &DeleteAccountConfirm_Popup::OnAccepted}, {this, ConnectionFailure::Show});
}

void DeleteAccountConfirm_Popup::OnAccepted() {
    if (AuthMgr::IsFbLogin()) AppleLoginMgr::Instance()->Logout();
    Close();
    DeleteAccountComplete_Popup::Open(DeleteAccountType::Apply);
}

}  // namespace glacet
