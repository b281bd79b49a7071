/// The door into a level: shows its goal and the stars earned on it, lets the player pick boosters, and asks
/// the server to start it. It opens over the lobby, or over the level that has just ended; closing it there
/// returns to the lobby.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/data/ClearConditionBoard.h"
#include "framework/ui/UiBase.h"
#include "platform/reactive/Observable.h"
#include "platform/render/PreparedPictures.h"
#include "screens/rewarded/UiAdButton.h"

namespace glacet {

class Hud_Lobby_Bottom;
class Hud_Lobby_Top;
class NetResult;
class UiItemSlot;

class LevelStart_Popup final : public UiBase {
public:
    struct LevelStartUiParam : UiParamOf<UiType::LevelStart> {
        int level = 0;
        /// The stars already earned on the level.
        int starPoint = 0;
        /// This is a retry.
        bool isfail = false;
        /// The lobby's bars, if it is open.
        Handle<Hud_Lobby_Top> top;
        Handle<Hud_Lobby_Bottom> Bottom;
    };

    using UiBase::UiBase;

    /// Opens it over the play screen.
    static void OpenAfterLevel(int level, bool isfail);

    void Init() override;
    void Enter() override;
    void Exit() override;

private:
    struct Choice {
        int iid = 0;
        bool isSelected = false;
    };

    void OnCloseButton() override;
    void CheckFailAndChangeScene() const;
    void InitAdButton();
    void InitBoosters();
    void SelectItem(const UiItemSlot* itemSlot);
    [[nodiscard]] std::vector<int> SelectedItems() const;
    [[nodiscard]] Hud_Lobby_Bottom* RankingBar() const;

    void OnPlayButton();
    void OnAdWatched(const UiAdButton::AdReward& report);
    /// False if a start is under way already.
    bool BeginStart();
    void EndStart();
    /// A level's result that has not reached the server holds the start back, and no advertisement shows
    /// for a start that cannot happen.
    void AfterTheLastResult(std::function<void()> start);
    void StartPlay() { StartCoroutine(CoPlay()); }
    Routine CoPlay();
    void Play();
    void EnterLevel(const NetResult& result, std::vector<int> magicItems);

    LevelStartUiParam _uiParam;
    UiAdButton* _adButton = nullptr;
    /// Shown to the player, and played.
    GoalList _collectGoals;
    /// In the order in which each booster was first pressed.
    std::vector<Choice> _selectItemDic;
    ReactiveProperty<std::int64_t> _totalCoinCost;
    int _extraMove = 0;
    bool _isStarting = false;
    bool _hasStarted = false;
    /// The level's backdrop, decoded while the start is under way, so that the level's first frame need not
    /// wait for it.
    PreparedPictures _scenery;
};

}  // namespace glacet
