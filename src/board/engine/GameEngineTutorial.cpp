/*
 * Leads the player through scripted lessons laid over the board. A touch goes through
 * `ReadTutorialTouch`, which dismisses a step that asks for no action, arms an item, or passes the
 * cell on to be matched against the flagged steps. `CompleteStep` lowers a step's flag and asks
 * the screen for the next step. A plain swap is the exception: the press only starts it, and
 * `CheckSwapStep` completes it.
 */
#include "board/data/GameState.h"
#include "board/data/SoundType.h"
#include "board/engine/LevelState.h"
#include "board/tutorial/ScriptedStep.h"
#include "board/tutorial/TutorialManager.h"
#include "board/tutorial/TutorialScreen.h"
#include "board/view/t_util.h"
#include "pieces/items/BaseHardCurrencyItem.h"
#include "platform/device/Input.h"

namespace glacet {
namespace {

constexpr int kAtLevelStart = 0;

}  // namespace

void GameEngine::OfferTutorial() const {
    Trace("Tutorial : OnGameLoadComplete");
    TutorialScreen* screen = TutorialScreen::Instance();
    // The order matters: the model asked for next belongs to the tutorial checked last, and it is
    // dereferenced, so `CheckTutorial` must have succeeded first.
    if (screen && screen->CheckTutorial(CurGameLevel, kAtLevelStart) &&
        TutorialManager::CheckAvailable(*screen->GetModelFromLastCheckedTutorial(0))) {
        screen->ShowTutorial(CurGameLevel, kAtLevelStart);
    }
}

void GameEngine::NextTutorial() {
    if (TutorialScreen* screen = TutorialScreen::Instance()) screen->ShowNextStep();
}

void GameEngine::LeaveTutorial() {
    if (TutorialScreen* screen = TutorialScreen::Instance()) screen->EndTutorial();
    // Reset with or without a screen, so that no flag outlives the lesson.
    GLOBAL_QV->isTutorial = false;
    ScriptedStep::ClearFlags();
}

void GameEngine::ReadTutorialTouch(Vec2 position) {
    if (GLOBAL_QV->isWildGo) return;

    const ScriptedStep* step = ScriptedStep::Pending();
    if (!step) {
        if (Input::TouchBegan() && _level->turn.tutoTouchCnt == 0) DismissStep(t_util::CellAt(position));
        return;
    }
    // A step comes up while the last one's cascade is still running, and its pieces are yet to land.
    if (!IsWaitingForTap()) return;
    if (!step->IsArming()) return OnPressGemFirst(DraggedCell(position));

    if (step->kind == ScriptedStep::Kind::ArmBooster) {
        RunInGameMagicItem(step->iid);
    } else {
        RunInGameItem(step->iid);
    }
    CompleteStep(*step);
}

void GameEngine::DismissStep(Cell cell) {
    _level->press.isSpent = true;
    // Comes before the test below, which must see whether a lesson is still on after this step.
    NextTutorial();
    // A last step that asks for a tap with the armed item gets it, and not a second one.
    if (!GLOBAL_QV->isTutorial && GAME_STATE->HARD_CURRENCY_ON && IsWaitingForTap() && cell.IsVisible())
        OnPressGem(cell);
}

void GameEngine::OnPressGemFirst(Cell cell) {
    // The new cell is stored while it is compared with the old one, so a finger that rests on row
    // 10, column 3 acts once, and not again until the stored cell has changed.
    if (std::exchange(_level->press.cell, cell) == cell) return;
    LogInfo("Select Row: {}, Col: {} ", cell.row, cell.col);
    for (const ScriptedStep& step : ScriptedStep::All()) {
        // The first flagged step that covers the cell takes the press, even if it is not completed
        // by it. An empty cell matches no step.
        BaseGem* gem = step.Flag() && step.Covers(cell) ? Gems().getGemAt(cell) : nullptr;
        if (!gem) continue;
        if (PerformStep(step, gem)) CompleteStep(step);
        return;
    }
}

// Returns true if the step is over. A plain swap gives false, a wildcard swap is over once the
// pieces are swapping, and a compound gem answers for itself.
bool GameEngine::PerformStep(const ScriptedStep& step, BaseGem* gem) {
    using enum ScriptedStep::Kind;
    if (step.IsSwap()) {
        if (_level->turn.tutoTouchCnt == 0) PickOrSwap(gem);
        return step.kind == WildcardSwap && _level->turn.isSwapping;
    }
    if (step.kind == FireCompound) return FireCompoundGem(gem);

    // A booster spends no move, in a lesson as anywhere else.
    if (step.kind == UseBooster && _level->booster.tool) {
        UseMagicTool(gem->GridCell());
    } else if (step.kind == UseItem && _level->paidItem.item) {
        ForgetPick();
        _level->paidItem.item->execute(gem->row, gem->col);
        PlaySound(SOUND_TYPE::USE_ITEM);
        PlaySound(SOUND_TYPE::ITEM_EXPLODE);
    }
    return true;
}

void GameEngine::CompleteStep(const ScriptedStep& step) {
    _level->press.isSpent = true;
    // Lowered before the screen moves on, so that a flag raised for the next step is not wiped
    // here.
    step.Flag() = false;
    NextTutorial();
}

void GameEngine::CheckSwapStep() {
    const ScriptedStep* step = ScriptedStep::Pending();
    if (!step || step->kind != ScriptedStep::Kind::Swap) return;
    CompleteStep(*step);
    // `PerformStep` lets a swap through only at 0, so without this a later swap step would ignore
    // its presses.
    _level->turn.tutoTouchCnt = 0;
}

}  // namespace glacet
