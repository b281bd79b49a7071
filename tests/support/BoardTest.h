/// The fixture of the board's and the pieces' tests: the engine alone, played through touches.
///
///     Load("moves 5 \n goal collect r 3", R"(
///         r r g r-
///         b R2 b~ #)");
///     Play({14, 2}, {14, 3});
///
/// Settings and cells are those of assets/levels/README.md. The picture stands in the board's bottom left
/// corner, so its last row is row 15, and one of more than eight rows reaches above the board.
///
/// Every other cell, and a `?`, is calm: sky blue, yellow, purple or pink, in a pattern without runs, whose
/// one move at the top of column 7 keeps the board from being shuffled. Red, green and blue are the test's
/// own. Colours are as written, but for those of a collect goal: see `ColorAt`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/data/Catalogues.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "framework/services/IAudioController.h"
#include "support/RuntimeTest.h"

namespace glacet {

class RecordedAudio final : public IAudioController {
public:
    void Play(std::string_view clipName) override { played.emplace_back(clipName); }
    void Stop(std::string_view) override {}
    [[nodiscard]] int Count(std::string_view clipName) const;

    std::vector<std::string> played;
};

class BoardTest : public RuntimeTest {
protected:
    using FailType = GameEngine::FailType;
    using GameState = GameEngine::GameState;

    explicit BoardTest(RuntimeOptions runtimeOptions = {});
    /// With the shipped catalogues as `edit` leaves them, such as a server might send.
    BoardTest(RuntimeOptions runtimeOptions, std::function<void(Catalogues&)> edit);
    /// Fails the test if a sprite, a clip or a template was missing.
    void TearDown() override;
    /// Makes the engine; again after `Restart`.
    void StartBoard();

    /// Unless the settings say otherwise: level 100, 20 moves, seven colours, no goal, and stars that any
    /// score earns.
    static LevelData MakeLevel(std::string_view settings, std::string_view picture);
    /// Starts loading, and lets no time pass.
    void BeginLoading(const LevelData& level, int extraMoves = 0);
    /// Returns when the first turn is over.
    void Load(const LevelData& level);
    void Load(std::string_view settings, std::string_view picture) { Load(MakeLevel(settings, picture)); }
    void Load(std::string_view picture) { Load("", picture); }

    static void Tap(Cell cell);
    /// Two taps. The swap has only just begun.
    static void BeginSwap(Cell from, Cell to);
    /// A swap, and all that follows from it.
    void Play(Cell from, Cell to);
    /// Lets time pass until the board waits for a tap, or the level has newly failed or been cleared. Fails
    /// the test if that never happens, or if the board is then out of order.
    void Settle();
    /// False if the condition has not come true within two minutes.
    static bool RunUntil(const std::function<bool()>& condition);

    [[nodiscard]] BaseGem* GemAt(Cell cell) const { return engine->Gems().getGemAt(cell); }
    /// The piece's catalogue code; empty for an empty cell.
    [[nodiscard]] std::string CodeAt(Cell cell) const;
    [[nodiscard]] std::string ColorAt(Cell cell) const;
    /// Of the visible pieces with that code.
    [[nodiscard]] int CountOf(std::string_view code) const;
    [[nodiscard]] int Moves() const { return engine->RxCurMove().Value(); }
    [[nodiscard]] int Score() const { return engine->RxCurScore().Value(); }
    [[nodiscard]] int GoalLeft(int index = 0) const {
        return engine->clearConditionBoard().Items.at(index).CurGoalCnt;
    }

    GameEngine* engine = nullptr;
    RecordedAudio audio;
    /// What the engine has reported since the level began loading.
    std::vector<FailType> failures;
    std::vector<GameEngine::GameClearInfo> clears;

private:
    std::function<void(Catalogues&)> _editCatalogues;
    std::size_t _endsSeen = 0;
};

}  // namespace glacet
