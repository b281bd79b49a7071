#include "framework/ui/popups/ConnectionFailure.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/Message_Popup.h"

namespace glacet::ConnectionFailure {
namespace {

struct Notice {
    Handle<UiContainer> popup;
    Event<> dismissed;
};
RuntimeLocal<Notice> notice;

}  // namespace

void Show(int code, const std::string& message) {
    if (notice->popup) return;
    Message_Popup::MessageParam param;
    param.title = "Connection Failed";
    param.msg = fmt::format("Code {}\n{}", code, message);
    param.yesCallback = param.noCallback = {Runtime::Current(), [] { notice->dismissed.Raise(); }};
    notice->popup = CoreServices::Ui()->OpenPopup<Message_Popup>(UiType::Message, param);
}

Event<>& OnDismissed() {
    return notice->dismissed;
}

}  // namespace glacet::ConnectionFailure
