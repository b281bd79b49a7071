/// Makes its object fill the room between the board and the top or the bottom of its parent, so that what is
/// in it never covers the board, whatever the screen, its notch and the banner leave over.
///
///     <HudBand edge="top" maxHeight="320">
///       <Layout height="300" minRoom="240"> <Place target="Boosters" anchor="0.5 0" pos="0 60"/> </Layout>
///       <Layout height="220"> <Place target="Boosters" anchor="1 0.5" pos="-110 0" size="200"/> </Layout>
///     </HudBand>
///
/// The first layout whose `minRoom` is there applies, and is scaled down if it has less than its `height`.
/// Beyond `maxHeight` the band stops growing, and keeps to the middle of the room.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace glacet {

class HudBand final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    enum class Edge { Top, Bottom };

    struct Place {
        SceneObject* target = nullptr;
        std::optional<Vec2> anchor;
        std::optional<Vec2> position;
        std::optional<Vec2> size;

        void Apply() const;
    };

    struct Layout {
        float height = 0;
        float minRoom = 0;
        std::vector<Place> places;
    };

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
    void Arrange();
    /// In the parent's units.
    [[nodiscard]] Rect Room() const;

    Edge _edge = Edge::Top;
    float _maxHeight = std::numeric_limits<float>::max();
    std::vector<Layout> _layouts;
    Rect _arrangedRoom;
};

}  // namespace glacet
