/// Plays one level to its end with the bot's moves. Unless it plays fair, it also does all else that the
/// screens let a player do, and by preference at the wrong moment.
#pragma once

#include "board/grid/Cell.h"
#include "platform/core/Random.h"
#include "soak/Referee.h"

namespace glacet::soak {

class Contestant {
public:
    /// How likely the player is to do each thing. All are 0 in fair play.
    struct Temper {
        static Temper Draw(Random& random);

        // In place of a move.
        float usesItem = 0;
        float fumbles = 0;
        float dawdles = 0;
        // In each frame of a turn.
        float fidgets = 0;
        float pressesButton = 0;
        float skipsFinale = 0;
        float quits = 0;
        // After a failure.
        float continues = 0;
    };

    Contestant(GameEngine& engine, Referee& referee, Temper temper, Random random)
        : _engine(engine), _referee(referee), _temper(temper), _random(random) {}

    /// Returns when the level is over, or has been quit.
    void Play();

    /// Prints each thing that the player does, and the board before it.
    bool isTraced = false;

private:
    struct Quit {};

    void PlayTurns();
    bool TakesContinue();
    void Act();
    void MakeBestMove();
    void Fumble();
    void Arm();
    void Aim();
    void LetFidgetEnd();
    void TapWithItem(Cell cell);
    void Cancel();
    void Meddle();
    void PressButton();
    void AwaitTurn();
    void Trace(std::string_view action) const;

    GameEngine& _engine;
    Referee& _referee;
    Temper _temper;
    Random _random;
    /// In a row, that the engine has not taken.
    int _refusedMoves = 0;
    int _purchases = 0;
};

}  // namespace glacet::soak
