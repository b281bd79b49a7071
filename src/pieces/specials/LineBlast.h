/// The blast along a row or a column that bombs, compound gems and ice picks have in common.
#pragma once

#include <string>
#include <string_view>

#include "board/grid/GemContainer.h"

namespace glacet {

enum class Lines { Row, Column, Cross };

class LineBlast {
public:
    explicit LineBlast(GameEngine* engine) : _engine(engine) {}

    /// Adds the pieces that can pop on the lines through `origin`, in the order in which they will be hit:
    /// rightward, leftward, downward, upward. A line ends with the first worn tyre on it.
    LineBlast& Walk(Cell origin, Lines lines);
    /// Compound gems are among these, although no blast takes them.
    [[nodiscard]] const GemList& Reached() const { return _reached; }
    /// Hits the pieces. A wildcard among them clears `wildcardColor`, or a colour of its choice if that is
    /// empty.
    void Fire(std::string_view wildcardColor) const;

private:
    void WalkLine(Cell from, Cell step);

    GameEngine* _engine;
    GemList _reached;
};

/// What flies outward along each line of a blast.
struct Arrows {
    static constexpr float kSeconds = 0.7f;
    static constexpr float kReach = 700;

    std::string_view clip = "ThreeArrow";
    /// In pixels.
    float reach = kReach;

    void Shoot(GameEngine* engine, Vec2 from, Lines lines) const;
};

std::string_view SoundOf(Lines lines);

}  // namespace glacet
