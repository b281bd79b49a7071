#include "platform/render/Fonts.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRaster.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using Texts = RuntimeTest;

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
        if (each.box == Vec2{}) continue;
        EXPECT_LE(layout.extent.x, each.box.x);
        EXPECT_LE(layout.extent.y, each.box.y);
    }
}

TEST_F(Texts, ALetterThatTheFontLacksComesFromTheOtherOrIsAQuestionMark) {
    EXPECT_EQ(FindGlyph(U'한', Font::Latin).font, Font::Latin);
    EXPECT_EQ(FindGlyph(U'갃', Font::Latin).font, Font::Korean);
    EXPECT_EQ(FindGlyph(U'\U0001F427', Font::Latin).index, FindGlyph(U'?', Font::Latin).index);
}

// Letters are kept ready at each size, so that one drawn again is only shifted to its pen.
TEST_F(Texts, ALetterDrawnAgainLooksTheSameWhereverAndAtWhateverSizeItWasDrawnBetween) {
    const Glyph glyph = FindGlyph(U'g', Font::Latin);
    const Vec2 pen{10.3f, 20};
    for (const float stroke : {0.0f, 3.0f}) {
        SCOPED_TRACE(stroke);
        const Coverage first = RenderGlyph(glyph, pen, 40, stroke);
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

TEST_F(Texts, OnlyWellFormedTagsAreTakenOutAndColourTheirLetters) {
    EXPECT_EQ(WithoutTags("a<color=#f00>b</color> < <color=no> <color=#f00"), "ab < <color=no> <color=#f00");

    const TextStyle style{.size = 60, .outline = 4, .outlineColor = {0, 0, 1}};
    const TextPicture picture = RenderText({"I<color=#f00>I</color>", style}, 1);
    for (const Pixel expected : {kOpaqueWhite, 0xffff0000, 0xff0000ff}) {
        EXPECT_GT(std::ranges::count(picture.bitmap->pixels, expected), 50) << std::hex << expected;
    }
}

}  // namespace
}  // namespace glacet
