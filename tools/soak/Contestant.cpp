/*
 * Plays one game to its end through the engine and queued touches, mixing good moves with the
 * disorder of a human player. Each turn waits for the referee, then Act picks one thing to do by
 * chance, weighted by the drawn temper. Waiting isn't idle: Meddle runs inside it and may fidget,
 * arm an item, buy moves or quit, so a turn can begin with an item already armed. Quitting unwinds
 * as a Quit exception that Play catches, while a board that can't be played on is reported by
 * throwing Stall.
 */
#include "soak/Contestant.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/data/GameState.h"
#include "board/view/t_util.h"
#include "bot/BoardAudit.h"
#include "bot/Bot.h"
#include "platform/core/Runtime.h"
#include "platform/device/Input.h"

namespace glacet::soak {
namespace {

constexpr std::array kBoosters{1, 2, 3, 29};
constexpr int kPaidItems = 5;
constexpr int kBoughtMoves = 5;
// One allowance for both continues and moves bought by button: two button purchases leave a single
// continue.
constexpr int kMostPurchases = 3;
/// A piece picked by a stray tap, or growing ivy, can spoil a good move, but not so many in a row.
constexpr int kMostRefusedMoves = 12;
/// Long enough for a hint to show.
constexpr float kLongestDawdleSeconds = 7;
constexpr int kFramesPerGesture = 3;

bool IsAiming() {
    return GAME_STATE->MAGIC_TOOL_ON || GAME_STATE->HARD_CURRENCY_ON;
}

// Only queues the touch, so frames have to run before the board sees it. With equal cells it
// amounts to a tap.
void QueueDrag(Cell from, Cell to) {
    Input::QueueTouchDown(t_util::ToScreen(from));
    Input::QueuePointerMove(t_util::ToScreen(to));
    Input::QueueTouchUp();
}

void RunGesture() {
    for (int frame = 0; frame < kFramesPerGesture; ++frame) Runtime::Current().Frame();
}

}  // namespace

Contestant::Temper Contestant::Temper::Draw(Random& random) {
    // Four times in ten a trait is 0, so many players lack some habits altogether. The draws
    // follow the order of the fields, so reordering them changes the player that a seed gives.
    const auto sometimes = [&](float most) { return random.Chance(0.6f) ? random.Range(0.0f, most) : 0; };
    return {.usesItem = sometimes(0.4f),
            .fumbles = sometimes(0.3f),
            .dawdles = sometimes(0.1f),
            .fidgets = sometimes(0.1f),
            .pressesButton = sometimes(0.005f),
            .skipsFinale = sometimes(0.01f),
            .continues = sometimes(1)};
}

void Contestant::Play() {
    try {
        do {
            PlayTurns();
            _referee.AwaitSilence();
        } while (TakesContinue());
    } catch (const Quit&) {
        Trace("quits");
    }
}

void Contestant::PlayTurns() {
    for (AwaitTurn(); !_referee.IsOver(); AwaitTurn()) Act();
}

bool Contestant::TakesContinue() {
    using FailType = Referee::FailType;
    const bool isOffered =
        _referee.Failure() == FailType::FailMove || _referee.Failure() == FailType::FailBomb;
    // The order matters: a purchase is counted only once a continue is offered and wanted.
    // Counting before comparing lets the third through and declines the fourth.
    if (!isOffered || !_random.Chance(_temper.continues) || ++_purchases > kMostPurchases) return false;
    Trace("continues");
    _referee.Continue(kBoughtMoves);
    return true;
}

void Contestant::Act() {
    if (isTraced) fmt::print("{}", bot::DrawBoard(_engine));
    // An armed item comes first, as it has to be used or put down before a normal move. The
    // chances below apply in turn: with usesItem at 0.4 and fumbles at 0.3, a fumble comes in 0.6
    // * 0.3 = 18% of such turns.
    if (IsAiming()) return Aim();
    if (_random.Chance(_temper.usesItem)) return Arm();
    if (_random.Chance(_temper.fumbles)) return Fumble();
    if (_random.Chance(_temper.dawdles))
        return Runtime::Current().RunFor(_random.Range(0.0f, kLongestDawdleSeconds));
    MakeBestMove();
}

void Contestant::MakeBestMove() {
    const std::optional<bot::Move> move = bot::ChooseMove(_engine, _random);
    if (!move) throw Stall("the board offers no move");

    // A move without a second cell is traced as going from its cell to the same cell.
    const Cell second = move->second.value_or(move->first);
    Trace(fmt::format("moves {},{} to {},{}", move->first.row, move->first.col, second.row, second.col));
    const int movesBefore = _referee.MovesMade();
    bot::MakeMove(_engine, *move);
    AwaitTurn();
    // Any counted move clears the tally, so twelve refusals in a row are borne and the thirteenth
    // throws.
    _refusedMoves = _referee.MovesMade() > movesBefore ? 0 : _refusedMoves + 1;
    if (_refusedMoves > kMostRefusedMoves) throw Stall("the board takes no move");
}

void Contestant::Fumble() {
    const Cell from = _random.Pick(kVisibleCells);
    const Cell to = from + _random.Pick(kNeighbourSteps);
    Trace(fmt::format("drags {},{} to {},{}", from.row, from.col, to.row, to.col));
    QueueDrag(from, to);
    RunGesture();
}

void Contestant::Arm() {
    if (_random.Chance(0.5f)) {
        const int booster = _random.Pick(kBoosters);
        Trace(fmt::format("arms booster {}", booster));
        _engine.RunInGameMagicItem(booster);
    } else {
        const int item = _random.Range(1, kPaidItems + 1);
        Trace(fmt::format("arms item {}", item));
        _engine.RunInGameItem(item);
    }
}

/// An item may need two taps, and refuse most pieces. If it takes none, the player must be able to put it
/// down.
void Contestant::Aim() {
    LetFidgetEnd();
    // If this puts the item down, the sweep below returns at its first cell without a tap.
    if (_random.Chance(0.1f)) Cancel();

    auto cells = kVisibleCells;
    _random.Shuffle(cells);
    for (const Cell cell : cells) {
        if (!IsAiming() || _referee.IsOver()) return;
        TapWithItem(cell);
    }
    Cancel();
    if (IsAiming() && !_referee.IsOver()) throw Stall("the item can be neither used nor put down");
}

/// A tap that lands while a refused one is shown is lost, so a sweep of the board must not begin under a
/// fidgeting finger.
void Contestant::LetFidgetEnd() {
    while (Input::HasQueuedChanges() && !_referee.IsOver()) RunGesture();
    _referee.AwaitTurn();
}

void Contestant::TapWithItem(Cell cell) {
    Trace(fmt::format("aims at {},{}", cell.row, cell.col));
    bot::QueueTap(cell);
    RunGesture();
    // Without meddling, which could arm the next item unseen.
    _referee.AwaitTurn([this] {
        if (_random.Chance(_temper.quits)) throw Quit();
    });
}

void Contestant::Cancel() {
    Trace("cancels");
    // Each flag is checked by itself, so this does nothing when no item is armed and clears both
    // kinds when both are.
    if (GAME_STATE->MAGIC_TOOL_ON) _engine.CancelMagicItem();
    if (GAME_STATE->HARD_CURRENCY_ON) _engine.CancelInGameItem();
}

void Contestant::AwaitTurn() {
    _referee.AwaitTurn([this] { Meddle(); });
}

void Contestant::Meddle() {
    // Quitting is drawn first, so nothing else is done in a call that ends the game.
    if (_random.Chance(_temper.quits)) throw Quit();
    if (_random.Chance(_temper.pressesButton)) PressButton();
    if (_referee.IsInFinale() && _random.Chance(_temper.skipsFinale)) {
        Trace("skips the finale");
        _engine.SkipFinale();
    }
    if (_random.Chance(_temper.fidgets)) {
        const Cell cell = _random.Pick(kVisibleCells);
        QueueDrag(cell, _random.Chance(0.5f) ? cell : cell + _random.Pick(kNeighbourSteps));
    }
}

/// The server's answer to a purchase can come at any moment.
void Contestant::PressButton() {
    // Works out at 70% arming, 15% skipping the finale and 15% buying moves.
    if (_random.Chance(0.7f)) return Arm();
    if (_random.Chance(0.5f)) return _engine.SkipFinale();
    if (++_purchases > kMostPurchases) return;
    Trace("buys moves");
    _engine.AddTurn(kBoughtMoves);
}

void Contestant::Trace(std::string_view action) const {
    if (isTraced) fmt::print("{:.2f} s: {}\n", Clock::Current().GameTime(), action);
}

}  // namespace glacet::soak
