#include "server/account/deletion/DeleteAccountWant_Popup.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "platform/ui/Text.h"
#include "server/account/deletion/DeleteAccountConfirm_Popup.h"
#include "server/account/deletion/DeleteAccountManager.h"

namespace glacet {

void DeleteAccountWant_Popup::Init() {
    Element<Text>("Message")->text = fmt::format(
        "If requesting the <color=#fe006c>deletion\nof your account</color>, all data\n"
        "will be <color=#fe006c>erased after {} days</color>.\n"
        "Within this period,you can <color=#fe006c>cancel</color> it anytime.",
        CoreServices::DeleteAccountManager()->GetWithdrawDay());

    const auto close = [this] { Close(); };
    OnClick("NoButton", close);
    OnClick("CloseButton", close);
    OnEscape(close);
    OnClick("YesButton", [this] {
        Close();
        CoreServices::Ui()->OpenPopup<DeleteAccountConfirm_Popup>(UiType::DeleteAccountConfirm);
    });
}

}  // namespace glacet
