/*
 * Runs the whole art build on small drawings written into temporary folders, then reads back the
 * index, the PNG sheets and the ready pixels. The fixture's Build loads the index through which
 * Entry finds a sprite and Pixel its colours, so both need a build that has succeeded. The last
 * test calls the sheet layout by itself, on drawings that have sizes but no files.
 */
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "art/ArtBuilder.h"
#include "art/Bitmap.h"
#include "platform/render/PixelMath.h"
#include "platform/render/ReadyPixelsHeader.h"
#include "support/RuntimeTest.h"

namespace glacet::art {
namespace {

namespace fs = std::filesystem;

// Colours are written as alpha, red, green, blue from the top byte down, which is how Bitmap holds
// them.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;
constexpr std::string_view kRedFill = R"(<rect width="100%" height="100%" fill="red"/>)";

// Without a body of its own the drawing is filled with red to its edges, and so is opaque.
std::string Svg(std::string_view attributes, std::string_view body = kRedFill) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
}

class ArtBuilderTest : public testing::Test {
protected:
    // Drawings in the atlas `fine` get 2 pixels for a unit, those in other atlases 1.
    ArtBuilderTest() {
        art.Write("atlases.xml", R"(<Atlases density="1"><Atlas name="fine" density="2"/></Atlases>)");
    }

    // Each call makes a new RasterCache over the same folder, so a second build in one test finds
    // what the first one stored. If BuildArt throws, the index is not loaded.
    void Build() {
        BuildArt(art.Path(), output.Path(), RasterCache(cache.Path()));
        index.load_file((output.Path() / "sprites.xml").c_str());
    }

    // A name that is not in the index gives a null node, whose attributes read as empty strings,
    // so a missing sprite shows up as a failed comparison.
    pugi::xml_node Entry(std::string_view name) const {
        return index.select_node(fmt::format("//Sprite[@name='{}']", name).c_str()).node();
    }

    /// The pixel of a sprite's sheet at an offset from the sprite's top left corner.
    std::uint32_t Pixel(std::string_view name, int x, int y) const {
        int left = 0, top = 0;
        // Only the first two numbers of `rect` are needed. They are the corner of the sprite
        // itself, inside its padding, so negative offsets reach the padding.
        std::istringstream(Entry(name).attribute("rect").value()) >> left >> top;
        return Bitmap(output.Path() / Entry(name).parent().attribute("file").value()).Row(top + y)[left + x];
    }

    TemporaryFolder art, output, cache;
    pugi::xml_document index;
};

TEST_F(ArtBuilderTest, DrawsEachVariantWithItsFragmentAtTheAtlasDensityAndPadsIt) {
    // The family yields two sprites, Half_Left and Half_Right. The value of `side` goes into the
    // name and the reference, that of `paint` into the shared definition, so one drawing and one
    // definition serve both.
    art.Write("families/sides.xml",
              R"(<Family><Variant side="Left" paint="red"/><Variant side="Right" paint="blue"/></Family>)");
    art.Write("defs/sides.svg", Svg("", R"(<rect id="half" width="4" height="6" fill="{{paint}}"/>
                                           <use id="Left" href="#half"/><use id="Right" href="#half" x="4"/>)"));
    art.Write(
        "fine/Half.svg",
        Svg(R"(width="8" height="6" data-family="sides" data-name="Half_{{side}}" data-border="1 2 3 2")",
            R"(<use href="#{{side}}"/>)"));
    Build();

    // 8 by 6 units at density 2 are 16 by 12 pixels. The position is left open, since it is the
    // layout's choice.
    EXPECT_THAT(Entry("Half_Left").attribute("rect").value(), testing::EndsWith(" 16 12"));
    EXPECT_STREQ(Entry("Half_Left").attribute("size").value(), "8 6");
    EXPECT_STREQ(Entry("Half_Left").attribute("border").value(), "1 2 3 2");
    // The half is 4 units wide, so it covers columns 0 to 7 of Half_Left; this is its last pixel.
    // In Half_Right it is shifted by 4 units and starts at column 8.
    EXPECT_EQ(Pixel("Half_Left", 7, 11), kRed);
    EXPECT_EQ(Pixel("Half_Right", 8, 0), kBlue);
    EXPECT_EQ(Pixel("Half_Left", -kPadding, -kPadding), kRed) << "the padding repeats the edge";
    EXPECT_EQ(Pixel("Half_Left", 8, 5), 0x00ff0000U) << "invisible, but of its neighbour's colour";
}

TEST_F(ArtBuilderTest, FlagsOnlyThePicturesThatHideEverythingBehindThem) {
    // 21 by 33 units at density 0.9 come to 18.9 by 29.7 pixels. The picture must count as opaque
    // although its size is no whole number of pixels.
    art.Write("pictures/Wall.svg", Svg(R"(width="21" height="33" data-density="0.9")"));
    // The fill stops one unit short of the bottom, so a single row of pixels lets the background
    // through.
    art.Write("pictures/Window.svg", Svg(R"(width="20" height="20")", R"(<rect width="20" height="19"/>)"));
    Build();

    EXPECT_TRUE(Entry("Wall").parent().attribute("opaque").as_bool());
    EXPECT_STREQ(Entry("Window").attribute("rect").value(), "0 0 20 20");
    EXPECT_FALSE(Entry("Window").parent().attribute("opaque").as_bool());
}

TEST_F(ArtBuilderTest, WritesPagesAndMappedPicturesReadyToDrawEachSpriteInABlockOfItsOwn) {
    art.Write("fine/Solid.svg", Svg(R"(width="3" height="2")"));
    // Half-transparent blue is needed here: opaque and invisible pixels alone would say little
    // about premultiplying, because an opaque colour is unchanged by it.
    art.Write("fine/Faint.svg", Svg(R"(width="2" height="5")", R"(<circle r="2" cx="1" cy="2" fill="blue"
                                                                         fill-opacity="0.5"/>)"));
    art.Write("pictures/Poster.svg", Svg(R"(width="4" height="3" data-mapped="true")"));
    art.Write("pictures/Wall.svg", Svg(R"(width="4" height="4")"));
    Build();

    bool isAnyFaint = false;
    for (const pugi::xml_node sheet : {Entry("Solid").parent(), Entry("Poster").parent()}) {
        const int padding = sheet.attribute("padding").as_int(-1);
        ASSERT_EQ(padding, sheet == Entry("Poster").parent() ? 0 : kPadding);
        std::ifstream file(output.Path() / sheet.attribute("pixels").value(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        ReadyPixelsHeader header{};
        ASSERT_GE(bytes.size(), sizeof header);
        std::memcpy(&header, bytes.data(), sizeof header);
        EXPECT_EQ(header.magic, ReadyPixelsHeader::kMagic);
        EXPECT_EQ(fmt::format("{:016x}", header.stamp), sheet.attribute("stamp").value());
        EXPECT_EQ((header.pixels + kReadyPixelsHeaderPixels) * 4, bytes.size());
        // Counts pixels from the start of the file, header included, and is never reset between
        // sprites. The blocks must therefore follow each other in the order of the index, without
        // gaps.
        std::size_t at = kReadyPixelsHeaderPixels;
        for (const pugi::xml_node sprite : sheet.children("Sprite")) {
            int width = 0, height = 0;
            // The first two numbers, the sprite's position, are read into `width` and overwritten,
            // because a block in the file does not depend on where the sprite lies on the sheet.
            std::istringstream(sprite.attribute("rect").value()) >> width >> width >> width >> height;
            for (int y = -padding; y < height + padding; ++y) {
                for (int x = -padding; x < width + padding; ++x, ++at) {
                    ASSERT_LE((at + 1) * 4, bytes.size());
                    glacet::Pixel ready = 0;
                    std::memcpy(&ready, bytes.data() + at * 4, 4);
                    const std::uint32_t straight = Pixel(sprite.attribute("name").value(), x, y);
                    ASSERT_EQ(ready, PremultipliedPixel(straight)) << sprite.attribute("name").value();
                    isAnyFaint |= straight >> 24 != 0 && straight >> 24 != 0xff;
                }
            }
        }
        // Nothing may follow the last block.
        EXPECT_EQ(at * 4, bytes.size());
    }
    // Proves that the loop has met at least one partly transparent pixel, without which the
    // comparison above would show too little.
    EXPECT_TRUE(isAnyFaint);
    EXPECT_FALSE(Entry("Wall").parent().attribute("pixels")) << "a picture is decoded where it is drawn";
}

TEST_F(ArtBuilderTest, RedrawsOnlyTheUsersOfAChangedDefinitionAndDropsWhatHasGone) {
    art.Write("defs/paint.svg", Svg("", R"(<rect id="paint" width="4" height="4" fill="red"/>)"));
    art.Write("ui/User.svg", Svg(R"(width="4" height="4")", R"(<use href="#paint"/>)"));
    art.Write("fine/Bystander.svg", Svg(R"(width="4" height="4")"));
    art.Write("pictures/Gone.svg", Svg(R"(width="5" height="5")"));
    Build();
    const fs::path gone = output.Path() / Entry("Gone").parent().attribute("file").value();
    // Counts the files in the cache folder, so the difference between two builds is the number of
    // things drawn anew.
    const auto countCached = [this] { return std::distance(fs::directory_iterator(cache.Path()), {}); };
    const auto cachedBefore = countCached();

    art.Write("defs/paint.svg", Svg("", R"(<rect id="paint" width="4" height="4" fill="blue"/>)"));
    fs::remove(art.Path() / "pictures/Gone.svg");
    Build();

    EXPECT_EQ(Pixel("User", 0, 0), kBlue);
    // Bystander belongs to another atlas and does not use the definition, so neither it nor its
    // page is drawn again. Removing Gone asks for no new drawing either.
    EXPECT_EQ(countCached() - cachedBefore, 2) << "one drawing and its page";
    EXPECT_FALSE(fs::exists(gone));
}

TEST_F(ArtBuilderTest, RefusesAFaultyDrawingByName) {
    const std::string size = R"(width="4" height="4" )";
    // Each pair is a faulty drawing and a fragment of the message it must cause. All are written
    // to the same file in turn, so one fault never hides the next.
    const std::pair<std::string, std::string> faults[] = {
        {"<svg><g></svg>", "mismatch"},
        {Svg(""), "a width and a height"},
        {Svg(size + R"(data-name="Taken")"), R"(both make the sprite "Taken")"},
        {Svg(size + R"(data-family="unknown")"), "unknown.xml"},
        {Svg(size + R"(data-border="3 0 3 0")"), "data-border"},
        {Svg(size, R"(<rect fill="{{tint}}"/>)"), R"(the key "tint")"},
        {Svg(size, R"svg(<rect fill="url(#lost)"/>)svg"), R"(the id "lost")"},
        {Svg(size, "<undeclared:prefix/>"), "rsvg-convert failed"},
    };
    art.Write("fine/Taken.svg", Svg(size));
    for (const auto& [svg, reason] : faults) {
        art.Write("ui/Faulty.svg", svg);
        EXPECT_THAT([this] { Build(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                             testing::HasSubstr("Faulty.svg"), testing::HasSubstr(reason))));
        // The index is written at the end of a build, and no earlier build in this test has
        // succeeded, so a file here would mean that a faulty build went through.
        EXPECT_FALSE(fs::exists(output.Path() / "sprites.xml"));
    }
}

TEST(SheetTest, PlacesEverySpriteOnceInsideItsPageAndClearOfTheOthers) {
    std::vector<Drawing> drawings;
    for (int i = 0; i < 200; ++i) {
        // The remainders spread the sizes over widths of 1 to 300 and heights of 1 to 200 in no
        // sorted order; drawing 0 is 1 by 1 and drawing 1 is 38 by 54.
        drawings.push_back({.atlas = "ui", .pixelWidth = 1 + i * 37 % 300, .pixelHeight = 1 + i * 53 % 200});
    }
    // As wide as a page may be, so there is no room left for padding at its sides.
    drawings.push_back({.atlas = "ui", .pixelWidth = kMaxPageSide, .pixelHeight = 1});

    // A multiset keeps repeated entries, so the final count of 1 rules out sprites placed twice as
    // well as sprites left out. The keys are addresses of elements of `drawings`, which must not
    // grow once it is laid out.
    std::multiset<const Drawing*> placed;
    for (const Sheet& sheet : LayOutSheets(drawings)) {
        EXPECT_LE(std::max(sheet.width, sheet.height), kMaxPageSide);
        const int padding = sheet.isPicture ? 0 : kPadding;
        // A placement's position is the corner inside the padding, so two neighbours need room for
        // the padding of both. With a padding of 2, a sprite at x 2 that is 10 wide lets the next
        // one start at 16.
        const auto endsBefore = [padding](const Placement& a, const Placement& b) {
            return a.x + a.drawing->pixelWidth + 2 * padding <= b.x ||
                   a.y + a.drawing->pixelHeight + 2 * padding <= b.y;
        };
        for (const Placement& one : sheet.placements) {
            placed.insert(one.drawing);
            EXPECT_GE(std::min(one.x, one.y), padding);
            EXPECT_LE(one.x + one.drawing->pixelWidth + padding, sheet.width);
            EXPECT_LE(one.y + one.drawing->pixelHeight + padding, sheet.height);
            for (const Placement& other : sheet.placements) {
                // Sprites are clear of each other if one ends before the other on either axis,
                // whichever comes first, so both orders are tried.
                EXPECT_TRUE(&one == &other || endsBefore(one, other) || endsBefore(other, one));
            }
        }
    }
    for (const Drawing& drawing : drawings) EXPECT_EQ(placed.count(&drawing), 1U);
}

}  // namespace
}  // namespace glacet::art
