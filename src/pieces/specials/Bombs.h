/// The single special gems that clear lines when they are popped. Each fires once; one that outlives its
/// blast stays on the board as a gem of its colour.
#pragma once

#include "pieces/specials/LineBlast.h"
#include "pieces/specials/SpecialGem.h"

namespace glacet {

/// The sprite of the bomb of that colour which clears those lines.
std::string BombSprite(Lines lines, std::string_view color);

class Bomb : public SpecialGem {
public:
    void pop(bool stop, bool special, bool showEffect) override;

protected:
    Bomb(GameEngine* engine, Lines lines) : SpecialGem(engine), _lines(lines) {}

private:
    enum class Stage { Armed, Firing, Spent };

    [[nodiscard]] std::string SpriteKey() const override;
    [[nodiscard]] std::string RecoloredSpriteKey() const override { return SpriteKey(); }
    void Fire();
    void ShowSpent();

    Lines _lines;
    Stage _stage = Stage::Armed;
};

class HorizontalBomb final : public Bomb {
public:
    explicit HorizontalBomb(GameEngine* engine) : Bomb(engine, Lines::Row) {}
};

class VerticalBomb final : public Bomb {
public:
    explicit VerticalBomb(GameEngine* engine) : Bomb(engine, Lines::Column) {}
};

class CrucifyBomb final : public Bomb {
public:
    explicit CrucifyBomb(GameEngine* engine) : Bomb(engine, Lines::Cross) {}
};

}  // namespace glacet
