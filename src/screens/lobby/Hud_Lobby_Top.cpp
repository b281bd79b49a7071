/*
 * Binds the top bar to the player's data: coins and gems follow their observables, while the life
 * counter takes its state once, at Init. Configure has to fetch the three counters first.
 */
#include "screens/lobby/Hud_Lobby_Top.h"

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/Setting_Popup.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "screens/life/UiHudLife.h"
#include "screens/store/UiHudCurrency.h"
#include "server/player/DataMgr.h"

namespace glacet {

void Hud_Lobby_Top::Configure(const Properties& properties) {
    coin = properties.Ref<UiHudCurrency>("coin");
    gem = properties.Ref<UiHudCurrency>("gem");
    life = properties.Ref<UiHudLife>("life");
    properties.Ref<Button>("setting_Button")->OnClick.Add(this, Clk_SettingBtn);
}

void Hud_Lobby_Top::Init() const {
    UserData& user = CoreServices::Data()->User;
    // The current value is set before the subscription, which then brings the later changes.
    // LevelStart_Popup also writes to this counter directly, to preview the cost of boosters.
    coin->Init(UiHudCurrency::Type::Coin, user.Coin());
    coin->SubObservable(user.CoinAsObservable());
    gem->Init(UiHudCurrency::Type::Gem, user.Gem());
    gem->SubObservable(user.GemAsObservable());
    life->Init();
}

void Hud_Lobby_Top::Clk_SettingBtn() {
    CoreServices::Ui()->OpenPopup<Setting_Popup>(UiType::Setting);
}

}  // namespace glacet
