// The level record as the game server sends it: the JSON of the start reply's "game" member, read as the
// level-start popup reads it and loaded as the play screen loads it. A record that the engine accepts is
// built on the board, which the bot then plays for a few moves; each time that it comes to rest, the board
// is audited.

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "Support.h"
#include "board/Board.h"
#include "board/data/Catalogues.h"
#include "board/engine/GameEngine.h"
#include "bot/BoardAudit.h"
#include "bot/Bot.h"
#include "framework/app/GLOBAL_QV.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Template.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonMap.h"
#include "platform/ui/PlatformComponents.h"

namespace glacet::fuzz {
namespace {

constexpr int kLevelWithEveryItem = 100;
/// As for the soak: far longer than any real turn, the first with its two and a half seconds of goals
/// included.
constexpr double kLongestTurnSeconds = 120;
/// A few moves of the bot on each board that is accepted.
constexpr int kMoves = 2;

/// Whether the level has failed or been cleared since it was loaded.
bool hasEnded = false;

GameEngine& Engine() {
    static GameEngine* const engine = [] {
        EnsureRuntime();
        RegisterPlatformComponents();
        RegisterBoardComponents();
        GLOBAL_QV->max_level = kLevelWithEveryItem;
        GameEngine::Flags->IsTutorial = false;
        auto* made = Instantiate(GameEngine::kTemplate)->GetComponent<GameEngine>();
        Catalogues::Load().InitEngine(*made);
        made->onContinue = {made, [](GameEngine::FailType) { hasEnded = true; }};
        made->RxClearGame().Subscribe(made, [](const GameEngine::GameClearInfo&) { hasEnded = true; });
        return made;
    }();
    return *engine;
}

[[noreturn]] void Report(std::string_view what, const GameEngine& engine) {
    std::fprintf(stderr, "%.*s\n%s\n", static_cast<int>(what.size()), what.data(),
                 bot::DrawBoard(engine).c_str());
    std::abort();
}

/// Until the board waits for a tap, or the level has ended; then the board is audited.
void Settle(GameEngine& engine) {
    Runtime& runtime = Runtime::Current();
    const double start = Clock::Current().GameTime();
    while (!hasEnded && !engine.IsWaitingForTap()) {
        if (Clock::Current().GameTime() - start > kLongestTurnSeconds) Report("The turn never ends", engine);
        runtime.Frame();
    }
    if (engine.IsWaitingForTap()) {
        if (const auto violation = bot::FindViolation(engine)) Report(*violation, engine);
    }
}

void Play(GameEngine& engine, std::uint64_t seed) {
    hasEnded = false;
    Settle(engine);
    Random random(seed);
    for (int made = 0; made < kMoves && !hasEnded && engine.IsWaitingForTap(); ++made) {
        const std::optional<bot::Move> move = bot::ChooseMove(engine, random);
        if (!move) break;
        bot::MakeMove(engine, *move);
        Settle(engine);
    }
}

}  // namespace
}  // namespace glacet::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glacet;
    GameEngine& engine = fuzz::Engine();
    const std::optional<Json> record = ParseJson(fuzz::AsText(data, size));
    LevelData level = record ? TryMap<LevelData>(*record).value_or(LevelData{}) : LevelData{};

    StartRoutine(&engine, engine.LoadLevel(std::move(level), 0));
    if (!engine.Refusal()) fuzz::Play(engine, std::hash<std::string_view>{}(fuzz::AsText(data, size)));
    engine.Clear();
    return 0;
}
