/*
 * Compares the damage found between random pairs of draw lists with a slow reference that looks at
 * each pixel by itself. Every frame edits the last list a little, asks a long-lived finder and a
 * new one for the regions, and then checks each pixel outside the regions against the commands
 * that reach it.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "platform/render/Damage.h"

namespace glacet {
namespace {

/// The commands, in order, that could paint the pixel: where two lists give the same, it comes out alike.
std::vector<const DrawCommand*> PaintedAt(const DrawList& commands, int x, int y) {
    // The pointers lead into the list passed in, which must outlive the result.
    std::vector<const DrawCommand*> painted;
    for (const DrawCommand& command : commands) {
        if (command.bounds.Contains({x, y, x + 1, y + 1})) painted.push_back(&command);
    }
    return painted;
}

bool PaintAlike(const std::vector<const DrawCommand*>& one, const std::vector<const DrawCommand*>& other) {
    // Compares the commands themselves, as the pointers come from different lists.
    return std::ranges::equal(one, other, [](const auto* a, const auto* b) { return *a == *b; });
}

DrawCommand RandomCommand(Random& random) {
    const int left = random.Range(-6, 64);
    const int top = random.Range(-6, 48);
    // Bounds may stick out of the area or be empty, and the few tints make equal commands common.
    return {.bounds = {left, top, left + random.Range(0, 24), top + random.Range(0, 18)},
            .tint = kOpaqueBlack | static_cast<Pixel>(random.Range(0, 3))};
}

// A finder that has found damage frame after frame, at two sizes, finds what a new one would; and its
// regions, which never overlap, cover every pixel that the two lists may paint differently.
TEST(Damage, CoversAllThatDiffersWithoutOverlapFrameAfterFrame) {
    Random random(11);
    DamageFinder kept;
    DrawList before;
    for (int i = 0; i < 12; ++i) before.push_back(RandomCommand(random));
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE(frame);
        // The size changes at frames 50, 100 and 150, so what the kept finder remembers has to
        // survive a change both ways.
        const PixelRect area = frame / 50 % 2 == 0 ? PixelRect{0, 0, 61, 45} : PixelRect{0, 0, 40, 29};
        DrawList after = before;
        for (int change = random.Range(0, 4); change > 0; --change) {
            // Earlier erasures may have left nothing to pick from.
            if (after.empty()) {
                after.push_back(RandomCommand(random));
                continue;
            }
            // The upper end is exclusive, so this is a valid index.
            const int at = random.Range(0, static_cast<int>(after.size()));
            switch (random.Range(0, 4)) {
                case 0: after[at].tint ^= 1; break;
                case 1: after.erase(after.begin() + at); break;
                case 2: after.insert(after.begin() + at, RandomCommand(random)); break;
                default:
                    // The last command has no neighbour to swap with and stays.
                    if (at + 1 < static_cast<int>(after.size())) std::swap(after[at], after[at + 1]);
            }
        }

        const std::vector<PixelRect> regions = [&] {
            const auto found = kept.Find(before, after, area);
            return std::vector(found.begin(), found.end());
        }();
        DamageFinder fresh;
        EXPECT_TRUE(std::ranges::equal(regions, fresh.Find(before, after, area)));
        if (before == after) {
            EXPECT_TRUE(regions.empty());
        }
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const auto covering = std::ranges::count_if(regions, [&](const PixelRect& region) {
                    return region.Contains({x, y, x + 1, y + 1});
                });
                ASSERT_LE(covering, 1) << "at " << x << ", " << y;
                // Swapping two commands that do not overlap alters no pixel, so it need not be
                // covered.
                if (covering == 0) {
                    ASSERT_TRUE(PaintAlike(PaintedAt(before, x, y), PaintedAt(after, x, y)))
                        << "at " << x << ", " << y;
                }
            }
        }
        for (const PixelRect& region : regions) EXPECT_TRUE(area.Contains(region));
        before = std::move(after);
    }
}

}  // namespace
}  // namespace glacet
