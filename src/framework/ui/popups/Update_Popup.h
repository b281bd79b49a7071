/// Sends the player to the store for a newer version. A forced update leaves no other way out.
#pragma once

#include "framework/ui/UiBase.h"
#include "platform/reactive/Event.h"

namespace glacet {

class Update_Popup final : public UiBase {
public:
    struct UpdateParam : UiParamOf<UiType::Update> {
        bool ForceUpdate = false;
        /// The player has put the update off.
        Action<> CloseCallback;
    };

    using UiBase::UiBase;

    void Init() override;

private:
    void OnCloseButton() override;
};

}  // namespace glacet
