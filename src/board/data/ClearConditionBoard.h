/// Keeps count of the level's goals, and publishes every change on the engine's goal stream.
/// The engine owns it. Its `Items` may still be read once the level has been cleared away.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/data/ClearType.h"

namespace glacet {

class GameEngine;
class GemContainer;
class IceContainer;
struct GameModel;

/// One goal, or one colour of a collect goal.
struct ClearConditionItem {
    /// Lowers what is left by `amount` or, without `sub`, sets it. False if the entry is of another type or
    /// finished.
    bool SetCondition(std::string_view type, int amount, bool sub);

    /// One of the goal keys of `CLIP_NAME`, a colour, or the bring-down piece's code.
    std::string Type;
    int Total = 0;
    /// What is still to do.
    int CurGoalCnt = 0;
    bool isFinish = false;
    /// The entry's place in the list.
    int y = 0;
    /// For a colour, its place in `CONST_VALUE->MissionParam`.
    int Order = 0;
};

using GoalList = std::vector<ClearConditionItem>;

class ClearConditionBoard {
public:
    void SetModel(GameEngine* engine, const GameModel* model, const GemContainer* gems,
                  const IceContainer* ice);

    /// Whether every goal is met. The first time that it is, the goal sound plays.
    bool CheckCondition();

    void UpdateAmount(std::string_view type, int amount, bool sub);
    /// Counts a cleared piece of that code.
    void AddCollect(std::string_view type);
    void UpdateClearOil();
    void UpdateBreakingGem();
    void UpdateBringDown();
    void UpdateScore(int currentStarPoint);

    [[nodiscard]] bool CanCreateBringDown() const { return _bringDownRemainNum > 0; }
    void CreateBringDown() { --_bringDownRemainNum; }

    GoalList Items;

private:
    struct Collection {
        std::string color;
        int total = 0;
        int collected = 0;
    };
    enum class Verdict { Open, Met, NotAGoal };

    void SetMainCondition();
    void CreateItems();
    void AddItem(std::string_view type, int total, int order);
    void SetLayout();
    [[nodiscard]] Verdict Judge(ClearType goal) const;

    GameEngine* _engine = nullptr;
    const GameModel* _model = nullptr;
    const GemContainer* _gemContainer = nullptr;
    const IceContainer* _iceContainer = nullptr;
    std::vector<Collection> _collections;
    int _bringDownClearNum = 0;
    int _bringDownRemainNum = 0;
    bool _clearSound = false;
};

}  // namespace glacet
