/// Congratulates the player on a new key.
#pragma once

#include "framework/ui/UiBase.h"
#include "platform/reactive/Event.h"

namespace glacet {

class StageStatus_Popup final : public UiBase {
public:
    enum class GetKeyType { Receive, Reward };

    struct StageStatusParam : UiParamOf<UiType::StageStatus> {
        GetKeyType KeyType = GetKeyType::Receive;
        /// Runs when the popup closes.
        Action<> callback;
    };

    using UiBase::UiBase;

    void Init() override;
    void Exit() override { _param.callback(); }

private:
    void SetUi() const;

    StageStatusParam _param;
};

}  // namespace glacet
