/*
 * Connects three buttons to the tutorial screen and prepares what the tutorial needs from the
 * engine scene. Start takes the buttons and the current level from TestMain, which must therefore
 * exist and be configured by then. The click handlers clear the scripted step's flags before they
 * move the screen.
 */
#include "devtools/scenes/TutorialTest.h"

#include "board/tutorial/ScriptedStep.h"
#include "board/tutorial/TutorialManager.h"
#include "board/tutorial/TutorialScreen.h"
#include "board/tutorial/TutorialSlots.h"
#include "devtools/scenes/TestMain.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"

namespace glacet {

void TutorialTest::Configure(const Properties& properties) {
    _screen = properties.Ref<TutorialScreen>("Tutorial_Tr");
    properties.Ref<Button>("showTutorial_Button")->OnClick.Add(this, &TutorialTest::Clk_ShowTutorial);
    properties.Ref<Button>("nextTutorial_Button")->OnClick.Add(this, &TutorialTest::Clk_NextTutorial);
    properties.Ref<Button>("endTutorial_Button")->OnClick.Add(this, &TutorialTest::Clk_EndTutorial);
}

void TutorialTest::Start() {
    const TestMain& main = *TestMain::Instance();
    TutorialManager::Instance()->SceneState = State::Play;
    GLOBAL_QV->max_level = main.gameEngine->CurGameLevel;
    GameEngine::Flags->IsTutorial = true;

    // `at` throws if the scene lists too few buttons, here and in the loop below.
    TutorialSlots::RegisterBooster(1, main.boostItem_btns.at(0)->Object());
    std::size_t slot = 0;
    // The ids have gaps but the buttons do not: items 2, 3 and 5 take the buttons at 0, 1 and 2,
    // so the list in the scene must keep this order.
    for (const int iid : {2, 3, 5})
        TutorialSlots::RegisterItem(iid, main.inGameItem_btns.at(slot++)->Object());
}

// A step that is skipped here must not leave the engine waiting for its action.

void TutorialTest::Clk_ShowTutorial() const {
    ScriptedStep::ClearFlags();
    _screen->Object().SetActive(true);
    // The level is read at the click, so a level loaded since Start is the one that counts.
    _screen->ShowTutorial(TestMain::Instance()->gameEngine->CurGameLevel, 0);
}

void TutorialTest::Clk_NextTutorial() const {
    ScriptedStep::ClearFlags();
    _screen->ShowNextStep();
}

void TutorialTest::Clk_EndTutorial() const {
    ScriptedStep::ClearFlags();
    _screen->EndTutorial();
}

}  // namespace glacet
