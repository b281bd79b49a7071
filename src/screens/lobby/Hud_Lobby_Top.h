/// The lobby's top bar: lives, coins, gems and the way to the settings.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class UiHudCurrency;
class UiHudLife;

class Hud_Lobby_Top final : public Component {
public:
    void Configure(const Properties& properties) override;
    void Init() const;

    UiHudCurrency* coin = nullptr;
    UiHudCurrency* gem = nullptr;
    UiHudLife* life = nullptr;

private:
    static void Clk_SettingBtn();
};

}  // namespace glacet
