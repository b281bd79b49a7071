/// The bar below the board: the score with its stars, the paid items, a booster for an advertisement, and the
/// settings.
#pragma once

#include <map>
#include <vector>

#include "board/engine/GameEngine.h"
#include "screens/rewarded/UiAdButton.h"

namespace glacet {

class Button;
class Slider;
class UiItemSlot;
class UiStarPoint;

class Hud_InGame_Bottom final : public Component {
public:
    void Configure(const Properties& properties) override;
    void Init(GameEngine* engine);

    /// How full the score bar is, from 0 to 1. Its stars stand at the thirds.
    static float ScoreBarValue(const LevelData& level, int score);

private:
    void OnEnable() override;
    void OnDisable() override { _itemChanges.Dispose(); }

    void ShowScore(int score) const;
    void SetInGameItems();
    void OnInGameItemHistoryChanged() const;
    void SelectItem(UiItemSlot* slot) const;
    void RunInGameItem(GameEngine::ItemState state, int iid) const;
    void OnAdWatched(const UiAdButton::AdReward& report);
    [[nodiscard]] Routine ArmAdBooster(bool isClaimed) const;
    void Clk_SettingBtn() const;

    Text* _score_Text = nullptr;
    Slider* _scoreSlider = nullptr;
    UiStarPoint* _starPoiint = nullptr;
    std::vector<UiItemSlot*> _inGameItems;
    UiAdButton* _adButton = nullptr;
    Button* _setting_Button = nullptr;
    /// The whirlwind has no popup to say that it waits for a tap.
    SceneObject* _whirlwindHint = nullptr;

    GameEngine* _engine = nullptr;
    std::map<int, UiItemSlot*> _slotDic;
    Subscription _itemChanges;
};

}  // namespace glacet
