/// A message with two answers, or a notice with one. Either closes it, after its callback has run; closing it
/// is the answer no.
#pragma once

#include <string>

#include "framework/ui/UiBase.h"
#include "platform/reactive/Event.h"

namespace glacet {

class Message_Popup final : public UiBase {
public:
    struct MessageParam : UiParamOf<UiType::Message> {
        /// While it is empty, the template's title stays.
        std::string title;
        std::string msg;
        /// While they are empty, the template's labels stay.
        std::string yesLabel;
        std::string noLabel;
        Action<> yesCallback;
        Action<> noCallback;
        /// Only the answer yes is offered.
        bool isNotice = false;
    };

    using UiBase::UiBase;

    /// Opens the question that comes before every switch of account.
    static void AskToSwitchAccounts(Action<> yesCallback);

    void Init() override;

private:
    void OnCloseButton() override { Answer(&MessageParam::noCallback); }
    void Answer(Action<> MessageParam::*callback);
};

}  // namespace glacet
