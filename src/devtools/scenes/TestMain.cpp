/*
 * Runs the board engine on its own. Start reads the catalogues, hands them to the engine and keeps
 * the levels, and ListenToEngine then turns the engine's streams into the texts on the screen.
 * Submitting a number clears the board and loads that level; a failure opens the continue popup,
 * which grants moves or just closes. If the catalogues cannot be read, the level list stays empty,
 * and that is what keeps Clk_LoadLevel from touching the engine.
 */
#include "devtools/scenes/TestMain.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/data/Catalogues.h"
#include "board/tutorial/TutorialManager.h"
#include "framework/app/GLOBAL_QV.h"
#include "framework/app/states/PlayState.h"
#include "framework/sdk/JsonTools.h"
#include "platform/device/Input.h"
#include "platform/scene/Properties.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

constexpr double kStartPopupSeconds = 3;
constexpr int kMovesAfterBomb = 3;
constexpr int kMovesAfterOtherFailure = 1;

struct Shortcut {
    // Calls the stored member function on the given engine, so one table can hold different
    // actions as long as they take a single int.
    void Run(GameEngine& engine) const { (engine.*action)(argument); }

    std::string_view key;
    void (GameEngine::*action)(int);
    int argument;
};

// Serves both the keyboard in Update and the on-screen buttons in Configure. The click handlers
// keep references to these entries, so the table must live as long as the program.
constexpr auto kShortcuts = std::to_array<Shortcut>({
    {"Q", &GameEngine::RunInGameMagicItem, 1},
    {"W", &GameEngine::RunInGameMagicItem, 2},
    {"E", &GameEngine::RunInGameMagicItem, 3},
    {"R", &GameEngine::RunInGameMagicItem, 29},
    {"A", &GameEngine::RunInGameItem, 2},
    {"S", &GameEngine::RunInGameItem, 3},
    {"D", &GameEngine::RunInGameItem, 5},
    {"F", &GameEngine::AddTurn, 5},
});

// Replaces the whole list and does not merge single records: a file with two levels leaves just
// those two. Without the file the shipped records stay.
template <class Record>
void TakeOwnList(std::vector<Record>& records, const std::string& name) {
    const std::filesystem::path folder = Files::DataDir() / "PuzzleEngine/Engine_Resources/json";
    if (!Files::Exists(folder / (name + ".json"))) return;
    records = FromJson<std::vector<Record>>(OmbrixSDK::JsonTools::LoadFromJson<Json>(folder.string(), name));
}

// All or nothing: a runtime error in one of the lists gives up the others too, and the caller gets
// an empty optional. Exceptions of other kinds pass through.
std::optional<Catalogues> ReadCatalogues() {
    try {
        Catalogues catalogues = Catalogues::Load();
        TakeOwnList(catalogues.pieces, "BallData");
        TakeOwnList(catalogues.items, "ItemData");
        TakeOwnList(catalogues.inGameItems, "IngameItem");
        TakeOwnList(catalogues.levels, "LevelData");
        return catalogues;
    } catch (const std::runtime_error& error) {
        LogError("The engine's catalogues cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

// The object is active before OnAfterShow runs, so an override can start timed work on it.
void TestMain::TestPopupBase::Show() {
    main->SetActive(true);
    OnAfterShow();
}

void TestMain::StartPopup::OnAfterShow() {
    After(main, Seconds(kStartPopupSeconds), [this] { Hide(); });
}

std::string TestMain::GetBlockType(std::string statusStr) {
    int number = 0;
    // The place in this list makes the code, from G1 for red to G8 for magenta. The inserted
    // colour names are in lower case and contain no such code, so a later pass leaves them alone.
    for (const char* color : {"red", "green", "blue", "cyan", "yellow", "orange", "purple", "magenta"}) {
        const std::string code = fmt::format("G{}", ++number);
        statusStr = ReplaceAll(statusStr, code, fmt::format("<color={}>{}</color>", color, code));
    }
    return statusStr;
}

void TestMain::Configure(const Properties& properties) {
    gameEngine = properties.Ref<GameEngine>("gameEngine");
    continuePopup.main = properties.Object("continuePopup");
    continuePopup.fail_Text = properties.Ref<Text>("fail_Text");
    startPopup.main = properties.Object("startPopup");
    boostItem_btns = properties.Refs<Button>("boostItem_btns");
    inGameItem_btns = properties.Refs<Button>("inGameItem_btns");
    _moveText = properties.Ref<Text>("moveText");
    _scoreText = properties.Ref<Text>("scoreText");
    _goalCntText = properties.Ref<Text>("goalCntText");
    _inputLevelField = properties.Ref<InputField>("inputLevel_Field");

    _inputLevelField->OnSubmit.Add(this, [this](const std::string&) { Clk_LoadLevel(); });
    properties.Ref<Button>("load_Button")->OnClick.Add(this, &TestMain::Clk_LoadLevel);
    properties.Ref<Button>("continue_Button")->OnClick.Add(this, &TestMain::Clk_ContinuePopup_Continue);
    properties.Ref<Button>("exit_Button")->OnClick.Add(this, &TestMain::Clk_ContinuePopup_Exit);
    for (const Shortcut& shortcut : kShortcuts) {
        // The button's name follows from the key, so the entry for Q needs a button called Key_Q
        // in the scene.
        properties.Ref<Button>(fmt::format("Key_{}", shortcut.key))->OnClick.Add(this, [this, &shortcut] {
            shortcut.Run(*gameEngine);
        });
    }
}

void TestMain::Start() {
    continuePopup.Hide();
    startPopup.Hide();
    *GameEngine::Flags = {.IsDebugMode = true, .IsTutorial = true};
    TutorialManager::Instance()->SceneState = State::Play;
    LogInfo("Engine Resource: {}", Runtime::Current().Options().assetsDir.string());

    std::optional<Catalogues> catalogues = ReadCatalogues();
    if (!catalogues) {
        _goalCntText->text = "The catalogues cannot be read; see the log.";
        // Leaves before anything listens to the engine, with `_levels` still empty.
        return;
    }
    // Has to come before the levels are moved out, as the catalogues are complete only until then.
    catalogues->InitEngine(*gameEngine, &_audio);
    gameEngine->Log = std::make_shared<PlayState::EngineLog>();
    _levels = std::move(catalogues->levels);
    ListenToEngine();
}

void TestMain::ListenToEngine() {
    GameEngine& engine = *gameEngine;
    engine.RxStartGame().Subscribe(
        this, [this](const GoalList&) { GLOBAL_QV->max_level = gameEngine->CurGameLevel; });
    engine.RxCurMove().Subscribe(this,
                                 [this](int moves) { _moveText->text = fmt::format("Move: {}", moves); });
    engine.RxClearCondion().Subscribe(this, [this](const GoalList&) { ShowGoals(); });
    engine.RxCurScore().Subscribe(this, [this](int score) {
        _scoreText->text = fmt::format("Score: {}", score);
        LogInfo(_scoreText->text);
    });
    // Assigned, not added: the engine has one handler for going on after a failure, while the
    // event below can have several.
    engine.onContinue = {this, &TestMain::OnFailed};
    engine.onTryInGameItem.Add(this, [](GameEngine::ItemState state, int iid) {
        LogInfo("Run InGameItem, State: {} ild: {}", ToString(state), iid);
    });
}

void TestMain::Update() {
    // Takes the first entry whose key was released, so at most one shortcut runs in a frame, even
    // if two keys are let go together.
    const auto* shortcut = std::ranges::find_if(kShortcuts, Input::KeyReleased, &Shortcut::key);
    if (shortcut != kShortcuts.end()) shortcut->Run(*gameEngine);
}

void TestMain::ShowGoals() const {
    LogInfo("Set Condition, Engine Status: {}", ToString(gameEngine->State()));
    std::vector<std::string> entries;
    for (const ClearConditionItem& goal : gameEngine->clearConditionBoard().Items)
        entries.push_back(fmt::format("{}({}/{})", goal.Type, goal.CurGoalCnt, goal.Total));
    // Two goals give a line such as "G1(3/10), G2(0/5)", in which GetBlockType then colours G1 red
    // and G2 green.
    _goalCntText->text = GetBlockType(fmt::format("{}", fmt::join(entries, ", ")));
}

void TestMain::OnFailed(GameEngine::FailType reason) {
    // Kept for the continue button, whose number of moves depends on the reason.
    _failType = reason;
    continuePopup.fail_Text->text = fmt::format("Failed : {}", ToString(reason));
    continuePopup.Show();
}

void TestMain::Clk_LoadLevel() {
    if (_levels.empty()) return;
    continuePopup.Hide();
    startPopup.Hide();
    // Happens before the number is checked, so a mistyped number also ends the level that was
    // being played.
    gameEngine->Clear();

    // Text that is no number becomes 0, which the range check below turns down like any other
    // number outside the list.
    const int number = ParseInt(_inputLevelField->Value()).value_or(0);
    _inputLevelField->SetValue("");
    if (number < 1 || number > std::ssize(_levels)) {
        _goalCntText->text = fmt::format("Type a level from 1 to {}.", _levels.size());
        return;
    }
    // Levels are typed from 1 but stored from 0: with 50 levels, 50 reads index 49, and 51 has
    // already been turned down.
    StartCoroutine(gameEngine->LoadLevel(_levels[number - 1], 0));
    if (gameEngine->Refusal()) _goalCntText->text = *gameEngine->Refusal();
}

void TestMain::Clk_ContinuePopup_Continue() const {
    const bool wasBomb = _failType == GameEngine::FailType::FailBomb;
    // A bomb gives 3 more moves, any other reason 1.
    gameEngine->ContinueGame(wasBomb ? kMovesAfterBomb : kMovesAfterOtherFailure);
    continuePopup.Hide();
}

}  // namespace glacet
