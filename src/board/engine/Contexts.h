/// What the factories hand to the pieces that they make. None of these records owns anything.
#pragma once

namespace glacet {

class BaseGem;
class BaseMagicTool;
class CombineGemFactory;
class GameEngine;
class GemContainer;
class HardCurrencyItemFactory;
class IceContainer;
class MagicToolFactory;
class ObstacleContainer;
class ObstacleObjectFactory;

/// For special gems.
struct a_object {
    GemContainer* gemContainer = nullptr;
    GameEngine* engine = nullptr;
    CombineGemFactory* factory = nullptr;
    IceContainer* iceContainer = nullptr;
    /// The pair that a compound gem is made of: the partner, and the gem whose cell it takes.
    BaseGem* gem = nullptr;
    BaseGem* gem2 = nullptr;
};

/// For obstacles, boosters and paid items.
struct b_object {
    GemContainer* gemContainer = nullptr;
    GameEngine* engine = nullptr;
    ObstacleObjectFactory* factory = nullptr;
    IceContainer* iceContainer = nullptr;
    ObstacleContainer* obContainer = nullptr;
    CombineGemFactory* combineGemFactory = nullptr;
    MagicToolFactory* magicToolFactory = nullptr;
    HardCurrencyItemFactory* hardCurrencyItemFactory = nullptr;
};

/// What the booster factory answers.
struct f_object {
    BaseMagicTool* tool = nullptr;
    /// A tool was made.
    bool area = false;
};

}  // namespace glacet
