/*
 * Lays drawings out on sheets without touching their pixels. LayOutSheets gives pictures a sheet
 * each and groups the others by atlas; PackAtlas then fills one PagePacker after another until no
 * drawing is left waiting. Pictures come first in the result, then pages in order of atlas name.
 * The sheets point to the drawings, which must outlive them.
 */
#include "art/Sheet.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace glacet::art {
namespace {

constexpr std::string_view kPicturesAtlas = "pictures";

/// Fills a page from the top, remembering only how far down each column of pixels is taken.
class PagePacker {
public:
    // A 60×30 sprite needs a block of 64×34. The first lands at column 0; a second finds 34 rows
    // taken there but none at column 64, so it goes beside the first and its pixels start at 66,
    // 2.
    bool TryPlace(const Drawing& drawing) {
        const int width = drawing.pixelWidth + 2 * kPadding;
        const int height = drawing.pixelHeight + 2 * kPadding;
        int left = 0;
        int top = kMaxPageSide;
        for (int x = 0; x + width <= kMaxPageSide; ++x) {
            // Sliding a block left along a level ledge never increases its y, so only the start of
            // each ledge needs a look.
            const bool startsLedge = x == 0 || _taken[x] != _taken[x - 1];
            if (!startsLedge) continue;
            if (const int y = std::ranges::max(std::span(_taken).subspan(x, width)); y < top) {
                left = x;
                top = y;
            }
        }
        if (top + height > kMaxPageSide) return false;

        std::ranges::fill(std::span(_taken).subspan(left, width), top + height);
        _page.placements.push_back({&drawing, left + kPadding, top + kPadding});
        _page.width = std::max(_page.width, left + width);
        _page.height = std::max(_page.height, top + height);
        return true;
    }

    Sheet Finish(std::string file) {
        _page.file = std::move(file);
        return std::move(_page);
    }

private:
    Sheet _page;
    std::vector<int> _taken = std::vector<int>(kMaxPageSide);
};

// A side of 1020 pixels just fills a page with its padding; 1021 makes a picture.
bool IsPicture(const Drawing& drawing) {
    return drawing.atlas == kPicturesAtlas ||
           std::max(drawing.pixelWidth, drawing.pixelHeight) + 2 * kPadding > kMaxPageSide;
}

void PackAtlas(const std::string& atlas, std::vector<const Drawing*> waiting, std::vector<Sheet>& sheets) {
    std::ranges::stable_sort(waiting, std::greater(), &Drawing::pixelHeight);
    for (int number = 0; !waiting.empty(); ++number) {
        PagePacker packer;
        // IsPicture has kept out whatever an empty page could not hold, so each round places at
        // least one drawing and the loop ends. Those that do not fit wait for the next page.
        std::erase_if(waiting, [&packer](const Drawing* drawing) { return packer.TryPlace(*drawing); });
        sheets.push_back(packer.Finish(fmt::format("{}{}.png", atlas, number)));
    }
}

}  // namespace

std::vector<Sheet> LayOutSheets(std::span<const Drawing> drawings) {
    std::vector<Sheet> sheets;
    std::map<std::string, std::vector<const Drawing*>> atlases;
    for (const Drawing& drawing : drawings) {
        if (IsPicture(drawing)) {
            sheets.push_back({.file = fmt::format("picture-{}.png", drawing.name),
                              .isPicture = true,
                              .width = drawing.pixelWidth,
                              .height = drawing.pixelHeight,
                              .placements = {{&drawing}}});
        } else {
            atlases[drawing.atlas].push_back(&drawing);
        }
    }
    for (const auto& [atlas, members] : atlases) PackAtlas(atlas, members, sheets);
    return sheets;
}

}  // namespace glacet::art
