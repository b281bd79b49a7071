/*
 * Turns a short text picture into a level, loads it into a bare engine and plays it with queued
 * taps, frame by frame. StartBoard makes the engine and collects its reported failures and clears
 * in two lists. BeginLoading empties both lists along with _endsSeen, and Settle compares their
 * total with _endsSeen to tell a new end from one it has already seen. Load and Play finish with
 * Settle, while BeginLoading and BeginSwap leave the waiting to the test.
 */
#include "support/BoardTest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "board/data/Catalogues.h"
#include "bot/BoardAudit.h"
#include "bot/Bot.h"
#include "framework/app/GLOBAL_QV.h"
#include "levels/LevelPicture.h"
#include "platform/scene/Template.h"
#include "platform/storage/JsonMap.h"
#include "platform/ui/PlatformComponents.h"

namespace glacet {
namespace {

constexpr int kLevelWithEverything = 100;
constexpr int kLongestWaitFrames = 120 * 60;
constexpr std::string_view kCalm = "?";
/// So many calm rows wait above the board that a test seldom sees a random gem.
constexpr int kPictureRows = 3 * Config::ROW;

/// Neighbouring columns share no colour, and each column alternates its two, so falling makes no run.
std::string_view CalmCell(Cell cell) {
    constexpr std::array<std::array<std::string_view, 2>, 2> kColors{{{"s", "y"}, {"p", "k"}}};
    // The shift by one makes the cells at START_ROW and START_ROW + 1 of the last column equal.
    // The next cell down differs and the one below it matches again, so swapping those two lines
    // up three.
    const bool makesSpareMove = cell.col == Config::COL - 1 && cell.row <= Config::START_ROW;
    // A picture may reach further above the board than the rows that are filled in.
    return kColors[cell.col % 2][std::abs(cell.row + kPictureRows + (makesSpareMove ? 1 : 0)) % 2];
}

std::string FillPicture(std::string_view picture) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(picture, '\n')) {
        if (!Trim(line).empty()) rows.push_back(SplitWords(line));
    }
    // Padding goes in at the top, so the written rows stay at the bottom of the grid. A taller
    // picture is kept whole.
    if (std::ssize(rows) < kPictureRows) rows.insert(rows.begin(), kPictureRows - rows.size(), {});

    std::string text;
    // Counts back from the bottom, so the last row is always kGridRows - 1. With 24 rows in a grid
    // of 16, the first is row -8, which is why CalmCell has to cope with negative rows.
    int row = kGridRows - static_cast<int>(rows.size());
    for (std::vector<std::string>& cells : rows) {
        // A short row is filled up on the right with calm cells, and cells past the last column
        // are dropped.
        cells.resize(Config::COL, std::string(kCalm));
        // The mark is replaced inside the cell's text, so whatever is written around a `?` stays
        // on the calm gem.
        for (int col = 0; col < Config::COL; ++col)
            text += ReplaceAll(cells[col], kCalm, CalmCell({row, col})) + ' ';
        text += '\n';
        ++row;
    }
    return text;
}

}  // namespace

int RecordedAudio::Count(std::string_view clipName) const {
    return static_cast<int>(std::ranges::count(played, clipName));
}

BoardTest::BoardTest(RuntimeOptions runtimeOptions) : BoardTest(std::move(runtimeOptions), {}) {}

// The edit is kept as a member because StartBoard loads fresh catalogues each time and has to
// apply it again.
BoardTest::BoardTest(RuntimeOptions runtimeOptions, std::function<void(Catalogues&)> edit)
    : RuntimeTest(std::move(runtimeOptions)), _editCatalogues(std::move(edit)) {
    StartBoard();
}

void BoardTest::TearDown() {
    for (const std::string& error : log.errors) {
        // A refused level logs an error by design, and tests of refusals rely on that, so such
        // lines do not count.
        if (error.find("is refused") == std::string::npos) ADD_FAILURE() << "logged: " << error;
    }
}

void BoardTest::StartBoard() {
    RegisterPlatformComponents();
    RegisterBoardComponents();
    GLOBAL_QV->max_level = kLevelWithEverything;
    GameEngine::Flags->IsTutorial = false;
    engine = Instantiate(GameEngine::kTemplate)->GetComponent<GameEngine>();
    Catalogues catalogues = Catalogues::Load();
    // The edit has to come before InitEngine, which hands the catalogues to the engine.
    if (_editCatalogues) _editCatalogues(catalogues);
    catalogues.InitEngine(*engine, &audio);
    engine->onContinue = {this, [this](FailType reason) { failures.push_back(reason); }};
    engine->RxClearGame().Subscribe(
        this, [this](const GameEngine::GameClearInfo& info) { clears.push_back(info); });
}

LevelData BoardTest::MakeLevel(std::string_view settings, std::string_view picture) {
    // The settings follow the defaults, so a later `moves 5` takes the place of `moves 20`.
    auto level = FromJson<LevelData>(
        levels::ReadLevelPicture(fmt::format("level {}\nmoves 20\ncolors 7\n{}\nboard\n{}",
                                             kLevelWithEverything, settings, FillPicture(picture))));
    // With a collect list, only the colours on it are drawn anew; and no picture has an orange gem.
    if (level.collect_param.empty()) level.collect_param = "G6/0";
    return level;
}

void BoardTest::BeginLoading(const LevelData& level, int extraMoves) {
    failures.clear();
    clears.clear();
    // Goes back to zero with the lists. If it stayed at 1, the first failure of the new level
    // would make a total of 1, which is not greater, and Settle would miss it.
    _endsSeen = 0;
    StartRoutine(this, engine->LoadLevel(level, extraMoves));
}

void BoardTest::Load(const LevelData& level) {
    BeginLoading(level);
    // Checked before settling, since a refused level has no first turn to wait for.
    ASSERT_EQ(engine->Refusal(), std::nullopt);
    Settle();
}

void BoardTest::Tap(Cell cell) {
    bot::QueueTap(cell);
    Frames(2);
}

void BoardTest::BeginSwap(Cell from, Cell to) {
    Tap(from);
    Tap(to);
}

void BoardTest::Play(Cell from, Cell to) {
    BeginSwap(from, to);
    Settle();
}

bool BoardTest::RunUntil(const std::function<bool()>& condition) {
    // The condition is tested before each frame, so one that already holds costs no time. It is
    // asked again after the loop, so it must give the same answer twice in a row.
    for (int frame = 0; frame < kLongestWaitFrames && !condition(); ++frame) Frames();
    return condition();
}

void BoardTest::Settle() {
    const auto ends = [this] { return failures.size() + clears.size(); };
    ASSERT_TRUE(RunUntil([&] { return engine->IsWaitingForTap() || ends() > _endsSeen; }))
        << "the turn never ended";
    // Remembers the ends seen so far. After one failure and a continue, the next wait stops at a
    // total of 2, not at the old 1.
    _endsSeen = ends();
    // A level that has just ended need not have come to rest, so the board is audited only when it
    // waits for a tap.
    if (engine->IsWaitingForTap()) {
        EXPECT_EQ(bot::FindViolation(*engine), std::nullopt);
    }
}

std::string BoardTest::CodeAt(Cell cell) const {
    return GemAt(cell) ? GemAt(cell)->getType() : "";
}

std::string BoardTest::ColorAt(Cell cell) const {
    return GemAt(cell) ? GemAt(cell)->color : "";
}

int BoardTest::CountOf(std::string_view code) const {
    // An empty cell has the code "", so asking for "" counts the visible gaps.
    return static_cast<int>(
        std::ranges::count_if(kVisibleCells, [&](Cell cell) { return CodeAt(cell) == code; }));
}

}  // namespace glacet
