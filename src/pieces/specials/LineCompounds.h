/// The compound gems that clear lines.
#pragma once

#include "pieces/specials/LineBlast.h"
#include "pieces/specials/TwoStageGem.h"

namespace glacet {

/// Two bombs in one bubble. It looks like the bomb that fires next, in the colour of one gem of its pair.
class DoubleBomb : public TwoStageGem {
public:
    void setObject(const a_object& obj) override;
    void init(const a_object& obj) override;

protected:
    DoubleBomb(GameEngine* engine, Lines first, Lines second)
        : TwoStageGem(engine), _firstLines(first), _secondLines(second) {}

private:
    [[nodiscard]] std::string SpriteKey() const override;
    void Fire(Stage stage) override;
    void changeObject();
    /// What a wildcard in the blast is to clear.
    [[nodiscard]] virtual std::string WildcardColor() const = 0;

    Lines _firstLines;
    Lines _secondLines;
    std::string _color1;
    std::string _color2;
};

/// A cross bomb with any bomb: two crosses.
class CombineCrossBomb final : public DoubleBomb {
public:
    explicit CombineCrossBomb(GameEngine* engine) : DoubleBomb(engine, Lines::Cross, Lines::Cross) {}

private:
    [[nodiscard]] GemList Area() const override;
    [[nodiscard]] std::string WildcardColor() const override;
};

/// Two line bombs: the gem's column, then the row to which it falls.
class CombineHorizontalVertical final : public DoubleBomb {
public:
    explicit CombineHorizontalVertical(GameEngine* engine) : DoubleBomb(engine, Lines::Column, Lines::Row) {}

private:
    [[nodiscard]] GemList Area() const override;
    [[nodiscard]] std::string WildcardColor() const override { return color; }
};

/// A wildcard with a cross bomb: three rows and three columns at once.
class CombineWildCrossBomb final : public CompoundGem {
public:
    using CompoundGem::CompoundGem;

    void pop(bool stop, bool special, bool showEffect) override;

private:
    [[nodiscard]] std::string SpriteKey() const override { return getType(); }
    [[nodiscard]] GemList Area() const override { return Band().Reached(); }
    [[nodiscard]] LineBlast Band() const;
};

}  // namespace glacet
