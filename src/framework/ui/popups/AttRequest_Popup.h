/// Explains the system's tracking prompt before it appears.
#pragma once

#include "framework/ui/UiBase.h"
#include "platform/reactive/Event.h"

namespace glacet {

class AttRequest_Popup final : public UiBase {
public:
    struct AttRequestParam : UiParamOf<UiType::AttRequest> {
        /// The player has declined.
        Action<> callback;
    };

    using UiBase::UiBase;

    void Init() override {
        OnClick("Ok_Button", [this] { Close(); });
        OnClick("DontAllow_Button", [this] {
            Close();
            if (const auto* param = GetParam<AttRequestParam>()) param->callback();
        });
    }
};

}  // namespace glacet
