/*
 * Draws the level map one stage at a time and turns its pages. Page changes go through
 * DrawLevelBall, which sets the current page before it calls the drawing methods that read it. The
 * player's level, kept from Init and renewed when a waiting result is stored, decides which balls
 * are active and where the home button leads. Stars, keys and gates are read from the data manager
 * at each drawing, so a redraw is enough to show new values.
 */
#include "screens/lobby/UiLevelGrid.h"

#include "framework/app/CoreServices.h"
#include "platform/inject/Container.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/gates/StageLock_Popup.h"
#include "screens/lobby/Stages.h"
#include "screens/lobby/UiLevelButton.h"
#include "screens/lobby/UiStageBg.h"
#include "server/player/DataMgr.h"
#include "server/player/ResultOutbox.h"

namespace glacet {
namespace {

/// The stars of a stage against those that its next key takes; empty if it has no star keys.
std::string StarsText(const DataMgr& data, int stage) {
    const std::int64_t stars = data.GetLevelZoneStar(stage - 1);
    std::string text;
    // Each key found overwrites the text, and the loop stops at the first threshold not yet
    // reached. With thresholds of 10, 20 and 30, 14 stars give "14/20" and 35 stars end at
    // "30/30".
    for (int earlierKeys = 0; earlierKeys < Stages::kKeysPerGate; ++earlierKeys) {
        const Starkey* key = Stages::FindStarkey(stage, earlierKeys);
        if (!key) continue;
        const std::int64_t needed = key->StarRequirement;
        text = fmt::format("{}/{}", std::min(stars, needed), needed);
        if (stars < needed) break;
    }
    return text;
}

}  // namespace

void UiLevelGrid::Configure(const Properties& properties) {
    _stage_Text = properties.Ref<Text>("stage_Text");
    _totalStars_Text = properties.Ref<Text>("totalStars_Text");
    _trail_Go = properties.Object("trail_Go");
    _empty_Go = properties.Object("empty_Go");
    _keyGo_List = properties.Refs<Image>("keyGo_List");
    _levelBall_List = properties.Refs<UiLevelButton>("levelBall_List");
    _keyInfo_Button = properties.Ref<Button>("keyInfo_Button");
    _keyInfo_Button->OnClick.Add(this, &UiLevelGrid::Clk_KeyInfoBtn);
    auto* home = properties.Ref<Button>("home_Button");
    auto* prev = properties.Ref<Button>("prev_Button");
    auto* next = properties.Ref<Button>("next_Button");
    home->OnClick.Add(this, &UiLevelGrid::Clk_HomeBtn);
    prev->OnClick.Add(this, &UiLevelGrid::Clk_PrevBtn);
    next->OnClick.Add(this, &UiLevelGrid::Clk_NextBtn);
    // The page is passed as a function because _userLv and _curPage change after Configure; it is
    // worked out at the touch.
    PrepareOnTouch(*home, [this] { return GetStage(_userLv); });
    PrepareOnTouch(*prev, [this] { return std::max(_curPage - 1, 1); });
    PrepareOnTouch(*next, [this] { return _curPage + 1; });
}

void UiLevelGrid::PrepareOnTouch(Button& button, std::function<int()> page) {
    button.OnTouchDown.Add(this, [this, page] { _pageAhead = PreparedPictures(PicturesOfPage(page())); });
}

void UiLevelGrid::Init(int userLv, UiStageBg* stageBg, Hud_Lobby_Top* top, Hud_Lobby_Bottom* bottom) {
    _userLv = userLv;
    _stageBg = stageBg;
    _top = top;
    _bottom = bottom;
    for (UiLevelButton* ball : _levelBall_List) {
        // The level is read from the ball at the click, not captured here, since the ball shows
        // another level after a page turn.
        ball->OnClickAsObservable().Add(this, [this, ball] { _rxSelect.OnNext(ball->Level()); });
    }
    DrawLevelBall(GetStage(userLv));
    // A result that had waited for the server may be answered while the map shows.
    Inject<ResultOutbox>().OnStored().Add(this, [this] {
        // This also brings the map back to the player's own page, whichever page was showing.
        _userLv = CoreServices::Data()->User.Level();
        DrawLevelBall(GetStage(_userLv));
    });
}

int UiLevelGrid::GetStage(int lv) {
    return StageData::GetStageLv(std::max(lv, 1));
}

// The test for a cleared stage must stay the same as in DrawLevelBall, or the pictures prepared
// would not be the ones drawn.
std::vector<SpriteRef> UiLevelGrid::PicturesOfPage(int stageLv) {
    return UiStageBg::PicturesOf(stageLv, stageLv < CoreServices::Data()->User.LevelZone);
}

void UiLevelGrid::DrawLevelBall(int stageLv) {
    _curPage = stageLv;
    CheckStageLock(stageLv);
    _stageBg->Init(stageLv, stageLv < CoreServices::Data()->User.LevelZone);
    _stage_Text->text = fmt::format("Stage {}", stageLv);
    DrawLevels();
    DrawStars();
    DrawKeys();
}

void UiLevelGrid::DrawLevels() {
    const DataMgr& data = *CoreServices::Data();
    // One less than the page's first level, because the loop adds one before each lookup.
    int level = StageData::kLevelsPerStage * (_curPage - 1);
    bool hasLevels = false;
    for (UiLevelButton* ball : _levelBall_List) {
        const bool exists = data.GetLevelData(++level) != nullptr;
        ball->Init(_curPage, level, data.GetCurStarPoint(level), exists && level <= _userLv,
                   exists && level == _userLv, this);
        hasLevels = hasLevels || exists;
    }
    _trail_Go->SetActive(hasLevels);
    _empty_Go->SetActive(!hasLevels);
}

void UiLevelGrid::DrawStars() const {
    _totalStars_Text->text = StarsText(*CoreServices::Data(), _curPage);
    _keyInfo_Button->SetInteractable(!_totalStars_Text->text.empty());
}

void UiLevelGrid::DrawKeys() const {
    int left = CoreServices::Data()->GetStageKey(_curPage);
    // With two keys the first two images are full and the rest are empty.
    for (Image* key : _keyGo_List) key->SetSprite(left-- > 0 ? "Icon_key" : "Icon_key_empty");
}

bool UiLevelGrid::CheckStageLock(int stageLv) const {
    const DataMgr& data = *CoreServices::Data();
    const bool hasJustPassedStage = StageData::IsLastStageGameLv(data.User.Level() - 1);
    const bool isOpened = Stages::IsGateOpenTo(stageLv);
    LogInfo(
        "UiLevelGrid / DrawLevelBall() / StageLv: {}, IsExistTBoxOpenHistory: {}, IsLastPreGameLv: {}, "
        "CurKey: {}",
        stageLv, BoolText(isOpened), BoolText(hasJustPassedStage), data.GetStageKey(stageLv - 1));
    if (!Stages::IsGateAhead(stageLv)) return false;

    // Keys are counted under the stage before the gate, so the gate to stage 5 opens the popup for
    // stage 4.
    StageLock_Popup::OpenFor(stageLv - 1);
    return true;
}

void UiLevelGrid::Clk_PrevBtn() {
    if (_curPage > 1) DrawLevelBall(_curPage - 1);
}

void UiLevelGrid::Clk_KeyInfoBtn() {
    if (CoreServices::Data()->GetStageKey(_curPage) >= Stages::kKeysPerGate) return;
    // The callback redraws the keys alone, for whichever page is current when it runs.
    StageLock_Popup::OpenFor(_curPage, {this, [this](bool) { DrawKeys(); }});
}

}  // namespace glacet
