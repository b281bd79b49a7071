/*
 * Fills the painter's box with one colour around rectangular openings. Draw brings each active
 * hole into its own space, cuts the box into horizontal bands at the openings' edges and sweeps
 * each band from left to right.
 */
#include "platform/ui/Veil.h"

#include <algorithm>

#include "platform/render/Painter.h"
#include "platform/scene/Properties.h"

namespace glacet {

void Veil::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    holes = properties.Object("holes");
}

// Between two successive upper or lower edges of holes, the veil is a plain row of rectangles.
void Veil::Draw(Painter& painter) const {
    const Rect& box = painter.Box();
    std::vector<Rect> openings;
    std::vector<float> edges{box.y, box.Max().y};
    if (holes) {
        const Affine fromWorld = Object().LocalToWorld().Inverse();
        for (const SceneObject* hole : holes->Children()) {
            const Rect opening = fromWorld.Apply(hole->WorldRect()).Within(box);
            if (!hole->IsActiveInHierarchy() || opening.width <= 0 || opening.height <= 0) continue;
            openings.push_back(opening);
            edges.insert(edges.end(), {opening.y, opening.Max().y});
        }
    }
    std::ranges::sort(edges);
    std::ranges::sort(openings, {}, &Rect::x);

    for (std::size_t i = 1; i < edges.size(); ++i) {
        const float bottom = edges[i - 1];
        const float top = edges[i];
        float left = box.x;
        const auto coverUpTo = [&](float right) {
            if (right > left) painter.Fill({left, bottom, right - left, top - bottom}, {color, blend});
        };
        for (const Rect& opening : openings) {
            // Each opening's edges are among the band edges, so an opening either spans a band's
            // full height or misses it.
            if (opening.y >= top || opening.Max().y <= bottom) continue;
            coverUpTo(opening.x);
            // An opening may end inside an earlier one: after 10 to 50, one from 20 to 30 must
            // leave `left` at 50.
            left = std::max(left, opening.Max().x);
        }
        coverUpTo(box.Max().x);
    }
}

}  // namespace glacet
