/// A promoted app's icon in the lobby; a tap opens its picture. It stays hidden until `CPM` fills it.
#pragma once

#include "crosspromo/list/CPM.h"
#include "platform/ui/RawImage.h"

namespace glacet {

class CP_Icon final : public OmbrixSDK::CPM::AbCpmIcon {
public:
    void Configure(const Properties& properties) override;
    void SetUp(std::shared_ptr<Texture> iconTex, std::shared_ptr<Texture> imageTex,
               const OmbrixSDK::CPM::CP_Info& info) override;
    void SetActive(bool isEnable) override { _cpImage->Object().SetActive(isEnable); }

private:
    void Awake() override;
    void Clk_Show();

    RawImage* _cpImage = nullptr;
    std::shared_ptr<Texture> _imageTex;
    std::optional<OmbrixSDK::CPM::CP_Info> _cpInfo;
};

}  // namespace glacet
