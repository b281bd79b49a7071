/// A promoted app's picture. A tap on it opens the app's page in the store.
#pragma once

#include <memory>
#include <optional>

#include "crosspromo/list/CP_Info.h"
#include "framework/ui/UiBase.h"
#include "platform/render/Texture.h"

namespace glacet {

class CrossPromotion_Popup final : public UiBase {
public:
    struct CoressPromotionPopupParam : UiParamOf<UiType::CrossPromotion> {
        std::optional<OmbrixSDK::CPM::CP_Info> CpInfo;
        std::shared_ptr<Texture> image_Tex;
    };

    using UiBase::UiBase;

    void Init() override;
    void Enter() override;

private:
    void Clk_OpenCpUrl();

    std::optional<OmbrixSDK::CPM::CP_Info> _info;
};

}  // namespace glacet
