/*
 * Checks how a text is split into lines, how its letters are found in the fonts and how they
 * become pixels. FindGlyph picks a glyph, and RenderGlyph turns it, with a pen, a size and a
 * stroke, into a Coverage of an area and its values. Three of the tests draw the same letters in
 * two ways and compare the areas and values exactly, because a kept letter that is reused wrongly
 * would differ there. The last test goes the whole way from tagged text to the colours in a
 * bitmap.
 */
#include "platform/render/Fonts.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRaster.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using Texts = RuntimeTest;

// Wrapping is tried before shrinking: "Level cleared" takes two lines at full size in a box of 180
// by 100, and shrinks onto one line only when a height of 45 leaves no room for two. A single word
// too wide for its box shrinks unbroken, as "Congratulations" does, yet thirty Ws are both broken
// and shrunk.
TEST_F(Texts, WrapFirstAndShrinkOnlyAsFarAsTheyMust) {
    const TextStyle style{.size = 40, .outline = 4};
    const struct {
        std::string text;
        Vec2 box;
        std::size_t lines;
        bool shrinks;
    } cases[] = {
        {"Level cleared", {400, 50}, 1, false}, {"Level cleared", {180, 100}, 2, false},
        {"Level cleared", {180, 45}, 1, true},  {"Congratulations", {240, 400}, 1, true},
        {"One\n\nThree", {0, 0}, 3, false},     {std::string(30, 'W'), {400, 400}, 2, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const TextLayout layout = LayOutText(each.text, style, each.box);
        EXPECT_EQ(layout.lines.size(), each.lines);
        EXPECT_EQ(layout.size < style.size, each.shrinks);
        // A box of zero sets no limit, so there is nothing to hold the extent against. Its text is
        // split at its line breaks alone, and the empty line between them counts as the second of
        // three.
        if (each.box == Vec2{}) continue;
        EXPECT_LE(layout.extent.x, each.box.x);
        EXPECT_LE(layout.extent.y, each.box.y);
    }
}

TEST_F(Texts, ALetterThatTheFontLacksComesFromTheOtherOrIsAQuestionMark) {
    EXPECT_EQ(FindGlyph(U'한', Font::Latin).font, Font::Latin);
    EXPECT_EQ(FindGlyph(U'갃', Font::Latin).font, Font::Korean);
    // Neither font has this letter, so it shares the index of the question mark.
    EXPECT_EQ(FindGlyph(U'\U0001F427', Font::Latin).index, FindGlyph(U'?', Font::Latin).index);
}

// Letters are kept ready at each size, so that one drawn again is only shifted to its pen.
TEST_F(Texts, ALetterDrawnAgainLooksTheSameWhereverAndAtWhateverSizeItWasDrawnBetween) {
    const Glyph glyph = FindGlyph(U'g', Font::Latin);
    const Vec2 pen{10.3f, 20};
    for (const float stroke : {0.0f, 3.0f}) {
        SCOPED_TRACE(stroke);
        const Coverage first = RenderGlyph(glyph, pen, 40, stroke);
        // Draws in between with another fraction of a pixel, then at another size, then with the
        // other stroke (3 - stroke swaps 0 and 3), so that a kept letter mixed up over one of
        // these would show in the last drawing.
        RenderGlyph(glyph, pen + Vec2{7.6f, -3}, 40, stroke);
        const Coverage smaller = RenderGlyph(glyph, pen, 20, stroke);
        RenderGlyph(glyph, pen, 40, 3 - stroke);
        const Coverage again = RenderGlyph(glyph, pen, 40, stroke);

        EXPECT_FALSE(first.values.empty());
        EXPECT_TRUE(again.area == first.area);
        EXPECT_EQ(again.values, first.values);
        EXPECT_LT(smaller.area.Height() * 3, first.area.Height() * 2);
    }
}

PixelRect Moved(const PixelRect& area, Vec2 move) {
    // The cast drops fractions, so the result is exact only for moves by whole pixels, which is
    // what the callers pass.
    const int right = static_cast<int>(move.x);
    const int down = static_cast<int>(move.y);
    return {area.left + right, area.top + down, area.right + right, area.bottom + down};
}

// Rendered letters are kept, and a filled one is moved by whole pixels to where it is drawn again.
TEST_F(Texts, AFilledLetterMovedByWholePixelsCoversTheSamePixelsMovedAndItsOutlineSurroundsIt) {
    const Glyph glyph = FindGlyph(U'g', Font::Latin);
    // 13/64 is exact in a float, so the pen keeps the very same fraction after each move. With
    // 10.3f, adding 300 would round the fraction and could change the letter.
    const Vec2 pen{10 + 13 / 64.0f, 20};
    const Coverage filled = RenderGlyph(glyph, pen, 40);
    for (const Vec2 move : {Vec2{1, 0}, Vec2{-37, 0}, Vec2{0, -25}, Vec2{300, 200}, Vec2{-3, 51}}) {
        SCOPED_TRACE(testing::Message() << move.x << ", " << move.y);
        const Coverage moved = RenderGlyph(glyph, pen + move, 40);
        EXPECT_TRUE(moved.area == Moved(filled.area, move));
        EXPECT_EQ(moved.values, filled.values);

        const Coverage outlined = RenderGlyph(glyph, pen + move, 40, 3);
        // Holding the filled area shifted by 2 both down-left and up-right in coordinates means
        // that the outlined one reaches at least 2 pixels further on all four sides.
        EXPECT_TRUE(outlined.area.Contains(Moved(filled.area, move + Vec2{-2, -2})));
        EXPECT_TRUE(outlined.area.Contains(Moved(filled.area, move + Vec2{2, 2})));
    }
}

// A text's outlined letters are rendered on several threads; each must come back to its own place.
TEST_F(Texts, LettersRenderedTogetherLookAsEachRenderedAlone) {
    std::vector<GlyphDrawing> drawings;
    Vec2 pen{3.4f, 30};
    for (const char32_t letter : std::u32string_view(U"Outlined 한글 text")) {
        const Glyph glyph = FindGlyph(letter, Font::Latin);
        drawings.push_back({glyph, pen, 32});
        // Each letter goes in twice at one pen, filled at an even index and outlined at the next
        // odd one, so a result put in its neighbour's place is noticed.
        drawings.push_back({glyph, pen, 32, 2.5f});
        pen.x += glyph.advance * 32;
    }
    const std::vector<Coverage> together = RenderGlyphs(drawings);
    ASSERT_EQ(together.size(), drawings.size());
    // A new runtime separates the two passes, so that the second does not lean on what the first
    // left behind.
    Restart();
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        SCOPED_TRACE(i);
        const GlyphDrawing& drawing = drawings[i];
        const Coverage alone = RenderGlyph(drawing.glyph, drawing.pen, drawing.size, drawing.stroke);
        EXPECT_TRUE(together[i].area == alone.area);
        EXPECT_EQ(together[i].values, alone.values);
    }
}

TEST_F(Texts, OnlyWellFormedTagsAreTakenOutAndColourTheirLetters) {
    // Only the closed pair with a readable colour goes. The lone bracket, the unreadable colour
    // and the tag without an end stay as text.
    EXPECT_EQ(WithoutTags("a<color=#f00>b</color> < <color=no> <color=#f00"), "ab < <color=no> <color=#f00");

    const TextStyle style{.size = 60, .outline = 4, .outlineColor = {0, 0, 1}};
    const TextPicture picture = RenderText({"I<color=#f00>I</color>", style}, 1);
    // White is the plain letter, red the tagged one and blue the outline, with alpha in the
    // highest byte.
    for (const Pixel expected : {kOpaqueWhite, 0xffff0000, 0xff0000ff}) {
        EXPECT_GT(std::ranges::count(picture.bitmap->pixels, expected), 50) << std::hex << expected;
    }
}

}  // namespace
}  // namespace glacet
