/// The level map, a page at a time. A page is one stage: its levels, its stars against the thresholds that
/// earn keys, and the keys to its gate. Pages go on for ever, and are empty beyond the catalogue.
#pragma once

#include <functional>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/render/PreparedPictures.h"
#include "platform/scene/Component.h"

namespace glacet {

class Button;
class Hud_Lobby_Bottom;
class Hud_Lobby_Top;
class Image;
class Text;
class UiLevelButton;
class UiStageBg;

class UiLevelGrid final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// Opens the map on the page of `userLv`.
    void Init(int userLv, UiStageBg* stageBg, Hud_Lobby_Top* top, Hud_Lobby_Bottom* bottom);

    /// Opens the gate popup, and says so, if the player stands before the shut gate that leads to this stage.
    bool CheckStageLock(int stageLv) const;

    /// The level of each button that is clicked.
    Observable<int>& OnAsObservable() { return _rxSelect; }
    [[nodiscard]] Hud_Lobby_Top* Top() const { return _top; }
    [[nodiscard]] Hud_Lobby_Bottom* Bottom() const { return _bottom; }

    /// The stage, and so the page, of a level.
    static int GetStage(int lv);
    /// What that page shows of its stage's scenery.
    static std::vector<SpriteRef> PicturesOfPage(int stageLv);

private:
    void DrawLevelBall(int stageLv);
    void DrawLevels();
    void DrawStars() const;
    void DrawKeys() const;

    /// While the finger is down on `button`, decodes the pictures of the page that it leads to.
    void PrepareOnTouch(Button& button, std::function<int()> page);

    void Clk_HomeBtn() { DrawLevelBall(GetStage(_userLv)); }
    void Clk_NextBtn() { DrawLevelBall(_curPage + 1); }
    void Clk_PrevBtn();
    void Clk_KeyInfoBtn();

    Text* _stage_Text = nullptr;
    Text* _totalStars_Text = nullptr;
    Button* _keyInfo_Button = nullptr;
    SceneObject* _trail_Go = nullptr;
    SceneObject* _empty_Go = nullptr;
    std::vector<Image*> _keyGo_List;
    std::vector<UiLevelButton*> _levelBall_List;
    UiStageBg* _stageBg = nullptr;
    Hud_Lobby_Top* _top = nullptr;
    Hud_Lobby_Bottom* _bottom = nullptr;
    Subject<int> _rxSelect;
    int _curPage = 1;
    int _userLv = 1;
    /// The page that the player is likely to turn to next.
    PreparedPictures _pageAhead;
};

}  // namespace glacet
