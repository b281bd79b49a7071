/// The root of a piece of UI. It makes its object cover the screen, in units that follow a reference size.
/// What is below it is drawn in the order of the tree, whatever its z, and can be touched.
///
///     <Canvas reference="800 960" mode="match" match="0" sortingOrder="0" overrideSorting="false"/>
///
/// `mode` is `match`, `expand` or `shrink`. A canvas inside another leaves its object's size alone, and its
/// `sortingOrder` counts only with `overrideSorting`.
#pragma once

#include <atomic>

#include "platform/render/Visual.h"

namespace glacet {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

struct CanvasScaler {
    Vec2 referenceResolution{800, 960};
    ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 follows the width, 1 the height.
    float matchWidthOrHeight = 0;

    /// Pixels to a unit on a screen of that size.
    [[nodiscard]] float ScaleFor(Vec2 screen) const;
};

class Canvas final : public Visual {
public:
    Canvas() { ++_made; }
    Canvas(const Canvas&) = delete;
    ~Canvas() override { --_made; }

    /// Whether any canvas is in the scene, or waits to be freed. Without one nothing can be touched.
    static bool AnyExists() { return _made > 0; }

    void Configure(const Properties& properties) override;
    void Adjust(Placement& placement) const override;

    /// Pixels of the screen to a unit, and the screen's size in units.
    [[nodiscard]] float ScaleFactor() const;
    [[nodiscard]] Vec2 Size() const;

    CanvasScaler scaler;
    /// Higher orders are drawn over lower ones.
    int sortingOrder = 0;
    bool overrideSorting = false;

private:
    void OnEnable() override { CoverScreen(); }
    void Update() override;
    void CoverScreen();
    [[nodiscard]] const Canvas* Outer() const;

    /// Of every runtime; there is one at a time.
    static inline std::atomic<int> _made = 0;

    Vec2 _coveredScreen;
};

}  // namespace glacet
