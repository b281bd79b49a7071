/// A wildcard and a line bomb in one bubble. It turns the free plain gems of its colour into such bombs, one
/// after another, and then fires those in the same order. Until the last has fired the turn is held and no
/// special gems merge.
#pragma once

#include <vector>

#include "board/data/GemType.h"
#include "pieces/specials/CompoundGem.h"
#include "platform/anim/Routine.h"

namespace glacet {

class WildLineGem : public CompoundGem {
public:
    void pop(bool stop, bool special, bool showEffect) override;

protected:
    struct Kind {
        std::string_view bomb;
        /// Whether the obstacles on and beside the gem feel it go.
        bool raisesPopEvent;
    };

    WildLineGem(GameEngine* engine, Kind kind) : CompoundGem(engine), _kind(kind) {}

private:
    /// The bomb is hidden, and on no cell, until it replaces the piece.
    struct Conversion {
        BaseGem* piece;
        BaseGem* bomb;
    };

    [[nodiscard]] std::string SpriteKey() const override { return getType() + "_" + color; }
    [[nodiscard]] std::string RecoloredSpriteKey() const override { return SpriteKey(); }
    [[nodiscard]] GemList Area() const override;

    std::vector<Conversion> CreateBombs();
    Routine Convert();
    void switchGem(Conversion conversion);
    void popBomb(BaseGem* bomb);

    Kind _kind;
};

class CombineWildHorizontal final : public WildLineGem {
public:
    explicit CombineWildHorizontal(GameEngine* engine)
        : WildLineGem(engine, {.bomb = GEM_TYPE::HORIZONTAL_BOMB, .raisesPopEvent = true}) {}
};

class CombineWildVertical final : public WildLineGem {
public:
    explicit CombineWildVertical(GameEngine* engine)
        : WildLineGem(engine, {.bomb = GEM_TYPE::VERTICAL_BOMB, .raisesPopEvent = false}) {}
};

}  // namespace glacet
