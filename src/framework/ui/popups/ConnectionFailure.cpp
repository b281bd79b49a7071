/*
 * Words the failures of the game server and shows them through `Message_Popup` as notices with a
 * single answer. The `Show` functions differ in their text alone and meet in `Open`, which keeps
 * the popup's handle and raises `dismissed` when the player answers.
 */
#include "framework/ui/popups/ConnectionFailure.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/Message_Popup.h"
#include "platform/core/Strings.h"

namespace glacet::ConnectionFailure {
namespace {

struct Notice {
    Handle<UiContainer> popup;
    Event<> dismissed;
};
RuntimeLocal<Notice> notice;

void Open(std::string title, std::string msg) {
    // The first notice wins: a failure reported while it is open is dropped, not queued, so
    // several requests failing together give one message.
    if (notice->popup) return;
    Message_Popup::MessageParam param;
    param.title = std::move(title);
    param.msg = std::move(msg);
    param.isNotice = true;
    // Closing a `Message_Popup` counts as the answer no, so both callbacks must raise the event,
    // although a notice offers yes alone.
    param.yesCallback = param.noCallback = {Runtime::Current(), [] { notice->dismissed.Raise(); }};
    notice->popup = CoreServices::Ui()->OpenPopup<Message_Popup>(UiType::Message, param);
}

}  // namespace

void Show(int code, const std::string& message) {
    Open("Connection Failed", fmt::format("Code {}\n{}", code, message));
}

void ShowNoAnswer() {
    Open("Connection Failed", "The server did not answer.\nCheck your connection and try again.");
}

void ShowKeptPurchase() {
    Open("Purchase Kept",
         "The server could not take your purchase just now.\nIt is kept, and will be added at "
         "your next login.");
}

// "Failed" here would have the player buy again what may already be paid for.
void ShowUnconfirmedPurchase(const std::optional<Balance>& balance) {
    // Without a balance the player cannot tell whether the purchase arrived, so the advice takes
    // the place of the figures.
    const std::string known = balance
                                  ? fmt::format("You now have {} gems and {} coins.",
                                                WithThousands(balance->gems), WithThousands(balance->coins))
                                  : "Check your connection before you buy again.";
    Open("Not Confirmed",
         fmt::format("Your last purchase may have gone through, but its answer was lost.\n{}", known));
}

Event<>& OnDismissed() {
    return notice->dismissed;
}

}  // namespace glacet::ConnectionFailure
