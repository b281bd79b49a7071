/// The settings: sound, support, the account and the way out. In a level it is opened with a `SettingParam`,
/// and offers nothing about accounts.
#pragma once

#include "framework/ui/UiBase.h"

namespace glacet {

class GameEngine;

class Setting_Popup final : public UiBase {
public:
    struct SettingParam : UiParamOf<UiType::Setting> {
        int level = 0;
        float _progress = 0;
        GameEngine* Engine = nullptr;
    };

    using UiBase::UiBase;

    void Init() override;
    void Enter() override;

private:
    void InitAudio();
    void InitLayout() const;
    void InitAccountButtons();
    void Clk_QuitBtn() const;
};

}  // namespace glacet
