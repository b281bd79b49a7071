/*
 * Builds small scenes from XML, draws them and checks the pixels. Some tests name the colour
 * expected at a point; many reach one picture by two routes and want it identical, such as a
 * renderer kept over many frames against a new one, or pixels mapped from a file against pixels
 * decoded whole. A kept renderer repaints only what changed since its last call, so those tests
 * draw into the same bitmap again and again, and change the scene between the calls.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/device/Screen.h"
#include "platform/render/PictureCache.h"
#include "platform/render/PreparedPictures.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Visual.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PlatformComponents.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "support/UiTest.h"

namespace glacet {
namespace {

// Packed as alpha, red, green and blue from the top byte down.
constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kGreen = 0xff00ff00;
constexpr Pixel kBlue = 0xff0000ff;

class Drawing : public UiTest {
protected:
    /// `offset` is from the middle of the screen, y upwards.
    static Pixel At(const Bitmap& screen, Vec2 offset) {
        // Rows count downwards, so y is taken away: an offset of {0, 140} reads the row 140 above
        // the middle.
        return screen.Row(static_cast<int>(kCentre.y - offset.y))[static_cast<int>(kCentre.x + offset.x)];
    }

    /// Brings `kept` up to date with `renderer`, and checks it against a screen painted from nothing.
    static void ExpectSameAsPaintingAll(Renderer& renderer, Bitmap& kept) {
        // Pixels that the renderer leaves alone keep what earlier frames put there, so the bitmap
        // must be the one it drew last, or one of a new size, which has to be painted in full.
        renderer.Render(kept.AsSurface());
        Bitmap fresh(kept.width, kept.height);
        // A renderer with no history has nothing to reuse, which makes it the reference.
        Renderer().Render(fresh.AsSurface());
        EXPECT_TRUE(kept.pixels == fresh.pixels);
    }
};

TEST_F(Drawing, TheWorldIsSortedByDepthBetweenTheCanvases) {
    BuildCanvas(R"(<Object size="20"><Image color="#fff"/></Object>)");
    Build(R"(<Object pos="400 500 -1" size="100"><Image color="#f00"/></Object>)");
    // The parent lies nearer than the red square, but the child's depth is -3 + 4 = 1, behind the
    // red one at -1. Sorting by the parent's depth would put green in front.
    Build(
        R"(<Object pos="400 500 -3"><Object pos="0 0 4" size="200"><Image color="#0f0"/></Object></Object>)");
    Build(R"(<Object><Canvas sortingOrder="-1"/><Image color="#00f"/></Object>)");

    const Bitmap screen = CaptureScreen();
    // The squares reach 10, 50 and 100 from the middle, so the points at 0, 30, 80 and 300 each
    // show the next layer down.
    EXPECT_EQ(At(screen, {0, 0}), kOpaqueWhite);
    EXPECT_EQ(At(screen, {30, 0}), kRed);
    EXPECT_EQ(At(screen, {80, 0}), kGreen);
    EXPECT_EQ(At(screen, {300, 0}), kBlue);
}

// Depths change every frame: a little, which mostly keeps the order, or enough to cross or tie with others,
// beside canvases, which go by their order; and objects come and go and move among their siblings.
TEST_F(Drawing, TheOrderKeptFromFrameToFrameIsWhatArrangingAfreshGives) {
    BuildCanvas(
        R"(<Repeat count="4"><Object pos="0 0 $i0"><Image/><Object><Image/></Object></Object></Repeat>)");
    Build(R"(<Object><Canvas sortingOrder="-1"/><Image/><Image/></Object>)");
    Build(R"(<Object name="Loose">
          <Repeat count="12"><Object pos="0 0 $i0"><Image/><Object pos="0 0 -1"><Image/></Object></Object></Repeat>
        </Object>)");
    // Only the visuals and their order are compared, not where they are placed.
    const auto visualsOf = [](auto&& placed) {
        std::vector<const Visual*> visuals;
        for (const PlacedVisual& each : placed) visuals.push_back(each.visual);
        return visuals;
    };
    DrawingOrder kept;
    Random random(5);
    for (int frame = 0; frame < 300; ++frame) {
        SceneObject& thing = *random.Pick(Named("Loose").Children());
        // The upper end is exclusive, so one pick in five falls to the default and the order is
        // arranged again with no change.
        switch (random.Range(0, 5)) {
            case 0: thing.transform.position.z += random.Range(-0.01f, 0.01f); break;
            // Whole numbers from -3 to 2 shared by twelve objects make ties frequent.
            case 1: thing.transform.position.z = static_cast<float>(random.Range(-3, 3)); break;
            case 2: thing.SetActive(!thing.IsActiveSelf()); break;
            case 3: thing.SetAsFirstSibling(); break;
            default: break;
        }
        kept.Arrange();
        // Starts from an empty list each frame, so nothing of the last order can influence the
        // reference.
        std::vector<PlacedVisual> afresh;
        ArrangeVisuals(ArrangeFor::Drawing, afresh);
        ASSERT_EQ(visualsOf(kept.BackToFront()), visualsOf(afresh)) << "frame " << frame;
    }
}

TEST_F(Drawing, FillsBlendsAndClipsGiveTheRightPixels) {
    // The two points lie just either side of an edge. A quarter of 200 filled upwards ends 50
    // below the middle, so -55 is painted and -45 is not. In a box of 400 by 100, the square
    // sprite shrinks to 100 wide under contain, between 45 and 55; under cover it fills the width
    // and is cut at the box's height, so 55 above the middle is bare. The holes of the veil reach
    // x = 50 at the height of 40, so 30 is open and 60 is covered.
    const struct {
        const char* xml;
        Vec2 inside;
        // Added channels stop at the top: #f08 on blue gives 0x88 + 0xff in the blue channel,
        // which stays 0xff.
        Pixel expected;
        Vec2 outside;
    } cases[] = {
        {R"(<Object size="200" opacity="0.5"><Image color="#f00"/></Object>)", {0, 0}, 0xff80007e, {101, 0}},
        {R"(<Object size="200"><Image color="#f08" blend="add"/></Object>)", {0, 0}, 0xffff00ff, {101, 0}},
        {R"(<Object size="200"><Image color="#f00" fill="up" fillAmount="0.25"/></Object>)",
         {0, -55},
         kRed,
         {0, -45}},
        {R"(<Object size="200"><Image color="#f00" fill="clockwise" fillAmount="0.25"/></Object>)",
         {50, 50},
         kRed,
         {50, -50}},
        {R"(<Object size="400 20" rotation="45"><Image color="#f00"/></Object>)",
         {100, 100},
         kRed,
         {100, -100}},
        {R"(<Object size="50"><Mask/><Object size="400"><Image color="#f00"/></Object></Object>)",
         {20, 0},
         kRed,
         {30, 0}},
        {R"(<Object size="400 100"><Image sprite="UiWhite" fit="contain"/></Object>)",
         {45, 0},
         kOpaqueWhite,
         {55, 0}},
        {R"(<Object size="400 100"><Image sprite="UiWhite" fit="cover"/></Object>)",
         {195, 0},
         kOpaqueWhite,
         {0, 55}},
        {R"(<Object size="400"><Veil color="#f00" holes="Holes"/>
              <Object name="Holes"><Object size="100"/><Object pos="-10 40" size="40"/></Object>
            </Object>)",
         {60, 40},
         kRed,
         {30, 40}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.xml);
        // A blue layer comes first, so the point outside the shape has a known colour instead of
        // whatever an empty screen holds.
        SceneObject* canvas = BuildCanvas(std::string(R"(<Image color="#00f"/>)") + each.xml);
        const Bitmap screen = CaptureScreen();
        EXPECT_EQ(At(screen, each.inside), each.expected);
        EXPECT_EQ(At(screen, each.outside), kBlue);
        // Otherwise the next case would be drawn together with this one.
        canvas->Destroy();
    }
}

TEST_F(Drawing, ATurnedPictureCoversItsWholeShapeAndNothingBeyond) {
    constexpr float kWidth = 300;
    constexpr float kHeight = 140;
    // Covers slight, steep, upright and negative turns, and one past a half turn.
    for (const float degrees : {3.0f, 33.0f, 45.0f, 90.0f, 127.0f, 200.0f, -60.0f}) {
        SCOPED_TRACE(degrees);
        SceneObject* canvas = BuildCanvas(
            fmt::format(R"(<Object size="{} {}" pos="0.3 -0.2" rotation="{}"><Image color="#fff"/></Object>)",
                        kWidth, kHeight, degrees));
        const Bitmap screen = CaptureScreen();
        const float turn = degrees * std::numbers::pi_v<float> / 180;
        int wrong = 0;
        // The window reaches 250 from the middle each way and the corners of the shape only about
        // 166, so the whole shape and a margin around it are looked at, whatever the angle.
        for (int row = 250; row < 750; ++row) {
            for (int column = 150; column < 650; ++column) {
                // The centre of the pixel, from the middle of the shape, y upwards, then turned back.
                const float x = static_cast<float>(column) + 0.5f - kCentre.x - 0.3f;
                const float y = kCentre.y - static_cast<float>(row) - 0.5f - 0.2f;
                // The inverse rotation brings the pixel into the shape's own axes, where its sides
                // are straight limits at 150 and 70.
                const float along = x * std::cos(turn) + y * std::sin(turn);
                const float across = -x * std::sin(turn) + y * std::cos(turn);
                // Distance to the nearest side, positive inside: along 148 and across 0 give
                // min(2, 70) = 2, while along 155 gives -5.
                const float depth = std::min(kWidth / 2 - std::abs(along), kHeight / 2 - std::abs(across));
                // The pixels along the edge are partly covered.
                if (std::abs(depth) < 1) continue;
                const Pixel expected = depth > 0 ? kOpaqueWhite : kOpaqueBlack;
                // Every wrong pixel is counted but only the first is reported, since the counter
                // goes up only after a mismatch.
                if (screen.Row(row)[column] != expected && wrong++ == 0) {
                    ADD_FAILURE() << "at " << column << ", " << row;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        canvas->Destroy();
    }
}

TEST_F(Drawing, ANineSliceKeepsItsCornersAndHasNoSeams) {
    // With fractional sizes and position the borders between slices fall inside pixels, which is
    // where a seam would show.
    BuildCanvas(R"(<Object size="601.3 300.7" pos="0.3 0.4"><Image sprite="UiRounded"/></Object>)");
    const Bitmap screen = CaptureScreen();
    // This row runs about 10 below the top edge, and the column after it about 10 inside the right
    // edge, so both cross from one slice into another.
    for (float x = -290; x <= 290; ++x) ASSERT_EQ(At(screen, {x, 140}), kOpaqueWhite) << x;
    for (float y = -140; y <= 140; ++y) ASSERT_EQ(At(screen, {290, y}), kOpaqueWhite) << y;
    // Inside the rectangle, which ends at about 300 and 150, but cut away by the round corner. A
    // corner stretched with the rest would not leave exactly this.
    EXPECT_EQ(At(screen, {298, 148}), kOpaqueBlack);
}

TEST_F(Drawing, ScaledAndTurnedEdgesHaveNoDarkFringe) {
    BuildCanvas(R"(<Image/>
                   <Object size="333"><Image sprite="UiCircle"/></Object>
                   <Object size="21" pos="300 0"><Image sprite="UiCircle"/></Object>
                   <Object size="150" pos="0 300" rotation="33"><Image sprite="UiCircle"/></Object>)");
    // White on white has to stay white. If the colour of transparent texels leaked into a scaled
    // or turned edge, it would darken there; rounding may cost up to 2.
    for (const Pixel pixel : CaptureScreen().pixels) ASSERT_GE(pixel & 0xff, 0xfdu);
}

TEST_F(Drawing, ADisabledButtonGreysWithItsChildren) {
    BuildCanvas(
        R"(<Object><Button interactable="false"/><Object size="50"><Image color="#f00"/></Object></Object>)");
    const Pixel pixel = At(CaptureScreen(), {0, 0});
    // Plain red would have 255 in one channel and 0 in the other; grey has them nearly equal. The
    // check after it makes sure that the child is drawn at all.
    EXPECT_NEAR(pixel >> 16 & 0xff, pixel >> 8 & 0xff, 8);
    EXPECT_NE(pixel, kOpaqueBlack);
}

/// Two sprites of one atlas page, whose ready pixels are a file of the test's own.
class SpoiltReadyPixels : public Drawing {
protected:
    static constexpr std::string_view kXml =
        R"(<Object size="601.3 300.7"><Image sprite="UiRounded"/></Object>
        <Object size="150" pos="0 300" rotation="33"><Image sprite="UiCircle"/></Object>)";

    // The expected picture is captured while the art folder is still untouched, and the ready
    // pixels are read into memory before the folder is replaced.
    SpoiltReadyPixels() {
        SceneObject* canvas = BuildCanvas(kXml);
        expected = CaptureScreen();
        canvas->Destroy();
        const std::filesystem::path original = FindSprite("UiRounded")->ready->file;
        // Both sprites must share one file, or spoiling it would not affect them both and the
        // single line of log would prove little.
        EXPECT_EQ(original, FindSprite("UiCircle")->ready->file);
        bytes = Files::Read(original).value_or("");
        // A folder of its own, in which that one file may be spoilt.
        std::filesystem::remove(art);
        // The removal just before deletes one entry and does not follow a link, so what a link
        // points to stays.
        std::filesystem::create_directory(art);
        for (const auto& entry : std::filesystem::directory_iterator(DefaultAssetsDir() / "art")) {
            // The spoilt file's name is left free. Were it linked like the others, writing to it
            // would go through the link into the real assets.
            if (entry.path().filename() != original.filename())
                std::filesystem::create_symlink(entry.path(), art / entry.path().filename());
        }
        file = art / original.filename();
    }

    void Restart() {
        Drawing::Restart();
        // Registered after the restart, so that the XML built next finds its components.
        RegisterPlatformComponents();
    }

    const std::filesystem::path art = assets.Path() / "art";
    std::filesystem::path file;
    std::string bytes;
    // Empty until the constructor has captured the screen.
    Bitmap expected{0, 0};
};

TEST_F(SpoiltReadyPixels, AreDecodedFromTheSheetInsteadWithOneLineOfLog) {
    // Gives a copy with a run of bytes overwritten and the length unchanged, so such a case
    // differs from a good file by content alone.
    const auto changed = [this](std::size_t at, std::size_t length, char to) {
        std::string spoilt = bytes;
        std::fill_n(spoilt.begin() + static_cast<std::ptrdiff_t>(at), length, to);
        return spoilt;
    };
    constexpr std::size_t kStampAt = 8;
    constexpr std::size_t kLayoutAt = 16;
    // A file that is empty, or four bytes too short or too long, counts as unreadable. One of the
    // right length whose stamp or layout differs counts as belonging to another build, even if its
    // pixels could be read.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "cannot be read"},
        {bytes.substr(0, bytes.size() - 4), "cannot be read"},
        {bytes + "\xff\xff\xff\xff", "cannot be read"},
        {std::string(bytes.size(), '\xff'), "not of this build"},
        // Of another build: other pixels, and so another stamp, in the same places.
        {changed(kStampAt, 1, '\x5a').replace(64, 256, 256, '\x7f'), "not of this build"},
        {changed(kLayoutAt, 1, '\x5a'), "not of this build"},
    };
    for (const auto& [spoilt, error] : cases) {
        SCOPED_TRACE(error);
        // Written before the restart, so that the sprites meet the spoilt file when they are first
        // drawn.
        ASSERT_TRUE(Files::Write(file, spoilt));
        Restart();
        SceneObject* canvas = BuildCanvas(kXml);
        EXPECT_TRUE(CaptureScreen().pixels == expected.pixels);
        // Exactly one line, although two sprites fail over the same file.
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(error)));
        // Each case must begin with an empty log for the count of one to hold.
        log.errors.clear();
        canvas->Destroy();
    }
}

// As when a build or an installer writes over the file while the game runs. Drawing a backdrop that is
// decoded has the sprites that were drawn before let go of, so that they are read again.
TEST_F(SpoiltReadyPixels, ShortenedWhileTheyAreDrawnAreDecodedFromTheSheetInstead) {
    // The file starts out good here and is cut only once a renderer has drawn from it.
    ASSERT_TRUE(Files::Write(file, bytes));
    Restart();
    BuildCanvas(
        std::string(R"(<Object name="Backdrop" active="false"><Image sprite="Bg_Stage001"/></Object>)") +
        std::string(kXml));
    Named("Backdrop").SetActive(true);
    // Captured while the file is whole, as this is the picture wanted after it has been cut.
    const Bitmap withBackdrop = CaptureScreen();
    Named("Backdrop").SetActive(false);
    Renderer renderer;
    Bitmap screen(Screen::Width(), Screen::Height());
    renderer.Render(screen.AsSurface());
    // Shows that the renderer has drawn the good pixels before they are taken from under it.
    ASSERT_TRUE(screen.pixels == expected.pixels);

    std::filesystem::resize_file(file, bytes.size() / 3);
    Named("Backdrop").SetActive(true);
    // Several frames, so that the sprites are let go of and read again while this same renderer
    // goes on.
    for (int frame = 0; frame < 3; ++frame) renderer.Render(screen.AsSurface());
    EXPECT_TRUE(screen.pixels == withBackdrop.pixels);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("can no longer be read")));
    log.errors.clear();
}

TEST_F(Drawing, RepaintingOnlyWhatChangedGivesTheSamePictureAsPaintingAll) {
    SceneObject* canvas = BuildCanvas(R"(<Image sprite="Bg_Stage001" fit="cover"/>
        <Object name="Score" size="300 80"><Text style="Title" text="0"/></Object>
        <Object name="Video" size="90" pos="0 300"><RawImage/></Object>
        <Object name="Things">
          <Repeat count="6">
            <Object pos="$i0 0"><Image sprite="Icon_star"/></Object>
            <Object pos="0 $i0" size="200 110"><Image sprite="UiButtonRed"/></Object>
          </Repeat>
        </Object>)");
    // The test keeps the texture that the component shows, so its pixels can be changed later
    // without touching the component.
    const auto video = The<RawImage>("Video").texture = Texture::Create(1, 1);
    // Letterboxed, and of a size that is no multiple of anything.
    Bitmap kept(333, 301);
    Renderer renderer;
    Random random(7);
    for (int frame = 0; frame < 40; ++frame) {
        SceneObject& thing = *random.Pick(Named("Things").Children());
        const float amount = random.Range(-1.0f, 1.0f);
        // Forty frames go through the eight kinds of change five times each.
        switch (frame % 8) {
            case 0: thing.transform.position = {amount * 450, random.Range(-550.0f, 550.0f)}; break;
            case 1: thing.transform.rotation = amount * 180; break;
            // A negative amount mirrors the picture, and one near zero makes it almost vanish.
            case 2: thing.transform.scale = {amount * 3, 1}; break;
            case 3: thing.SetActive(!thing.IsActiveSelf()); break;
            case 4: thing.SetAsFirstSibling(); break;
            // Reaches everything below the canvas, so a change made at the top has to count for
            // all the objects under it.
            case 5: canvas->opacity = amount > 0 ? 1 : 0.5f; break;
            // The object and its texture stay the same and only the texture's content differs,
            // which the renderer has to notice too.
            case 6: video->SetPixels(std::array{kOpaqueBlack | static_cast<Pixel>(random.Next())}); break;
            default: The<Text>("Score").text = std::to_string(frame);
        }
        SCOPED_TRACE(frame);
        ExpectSameAsPaintingAll(renderer, kept);
    }
}

// Rows are blended several pixels at a time: a row of any length, of a plain colour or of a picture, whether
// laid over or added, gives each pixel what a longer row gives it there, and leaves the pixels after it
// alone.
TEST_F(Drawing, ARowOfAnyLengthGivesEachPixelWhatALongerRowGivesIt) {
    constexpr int kLongest = 20;
    const auto row = [](const Bitmap& screen, int count) {
        // Reads from the centre to the right, where the strips built below begin.
        const Pixel* pixels = screen.Row(static_cast<int>(kCentre.y)) + static_cast<int>(kCentre.x);
        return std::vector<Pixel>(pixels, pixels + count);
    };
    // Each shows a part of a row that starts at the centre and is `kLongest` wide.
    const auto screenWith = [&](const char* layer, int width) {
        // The mask covers the first `width` pixels from the centre, and the layer inside is
        // shifted so that it still starts there at full length. For a width of 4 the mask's middle
        // is at 2 and the layer's at 2 + 8 = 10, the middle of 20. The picture is therefore the
        // same at every width and only the cut moves.
        SceneObject* canvas = BuildCanvas(fmt::format(
            R"(<Image sprite="Bg_Stage001" fit="cover"/>
               <Object pos="{} 0" size="{} 6"><Mask/><Object pos="{} 0" size="{} 6">{}</Object></Object>)",
            width / 2.0, width, (kLongest - width) / 2.0, kLongest, layer));
        Bitmap screen = CaptureScreen();
        canvas->Destroy();
        return screen;
    };
    // The background alone, for the pixels past the end of a row.
    const std::vector<Pixel> under = row(screenWith("", 0), kLongest);
    for (const char* layer :
         {R"(<Image color="#f008"/>)", R"(<Image color="#0f08" blend="add"/>)",
          R"(<Image sprite="Icon_star" color="#fffa"/>)", R"(<Image sprite="Icon_star" blend="add"/>)"}) {
        const std::vector<Pixel> whole = row(screenWith(layer, kLongest), kLongest);
        // A layer that left no mark would match at every width without testing anything.
        ASSERT_NE(whole, under) << layer;
        for (int width = 1; width < kLongest; ++width) {
            SCOPED_TRACE(fmt::format("{} {} wide", layer, width));
            // The start comes from the longest row and the rest from the bare background, so a
            // blend that writes past its end is caught as well.
            std::vector<Pixel> expected(whole.begin(), whole.begin() + width);
            expected.insert(expected.end(), under.begin() + width, under.end());
            EXPECT_EQ(row(screenWith(layer, width), kLongest), expected);
        }
    }
}

// A pulse repaints the same region frame after frame, over layers that stay, with pictures at other sizes
// than their own; now and then a layer under it changes as well, or the picture that it lights. A second
// light lies across the corner of the first, so that what they repaint is cut into several regions, each of
// which draws a part of a light.
TEST_F(Drawing, APulsingLightGivesTheSamePictureAsPaintingAll) {
    BuildCanvas(R"(<Image sprite="Bg_Stage001" fit="cover"/>
        <Object name="Tile" size="200 110"><Image sprite="UiButtonRed"/></Object>
        <Object name="Glow" scale="1.8 1.8"><Image sprite="Icon_star"/></Object>
        <Object name="Corner" pos="100 -100" scale="1.1 1.1"><Image sprite="Icon_star"/></Object>
        <Object name="Gem"><Image sprite="Icon_star"/></Object>
        <Object name="Shine"><Image sprite="Icon_star" blend="add"/></Object>)");
    Bitmap kept(Screen::Width(), Screen::Height());
    Renderer renderer;
    for (int frame = 0; frame < 24; ++frame) {
        // Dark at first, as a light is before it comes on.
        const float strength = 0.5f - 0.5f * std::cos(static_cast<float>(frame) * 0.3f);
        for (const char* light : {"Glow", "Corner"}) The<Image>(light).color.a = strength;
        The<Image>("Shine").color.a = 0.45f * strength;
        // Both grow together by up to a tenth, so the added light stays on the gem as its size
        // changes.
        for (const char* lit : {"Gem", "Shine"})
            Named(lit).transform.scale = Vec2{1, 1} * (1 + 0.1f * strength);
        // At frames 6, 13 and 20 something below the lights moves, so a stored result of the
        // layers under them would be out of date.
        if (frame % 7 == 6) Named("Tile").transform.position.x += 1;
        // Takes effect at frame 8; at frame 17 it sets the same value again, which must do no
        // harm.
        if (frame % 9 == 8) The<Image>("Gem").color.g = 0.5f;
        SCOPED_TRACE(frame);
        ExpectSameAsPaintingAll(renderer, kept);
    }
}

// What a sprite is drawn with changes one thing at a time, and a frame with no change follows each, so that
// a sprite is drawn as before, from the command that it last gave, and just after it has changed.
TEST_F(Drawing, ASpriteDrawnAsBeforeOrChangedGivesTheSamePictureAsPaintingAll) {
    BuildCanvas(R"(<Image sprite="Bg_Stage001" fit="cover"/>
        <Object name="Panel" size="300 120"><Button/><Image sprite="UiButtonRed"/></Object>
        <Object name="Star" pos="0 300"><Image sprite="Icon_star"/></Object>)");
    Image& panel = The<Image>("Panel");
    // The changes add up, as none is undone. Their order matters: the amount of the fill shows
    // only because a fill was chosen just before it.
    const std::function<void()> changes[] = {
        [&] { panel.SetSprite("UiRounded"); },
        [&] { panel.borderScale = 2; },
        [&] { panel.color.g = 0.5f; },
        [&] { panel.blend = Blend::Add; },
        [&] { panel.fill = ImageFill::Clockwise; },
        [&] { panel.fillAmount = 0.6f; },
        [&] { panel.fit = ImageFit::Contain; },
        [&] { The<Button>("Panel").SetInteractable(false); },
        [&] { Named("Panel").transform.rotation = 180; },
        [&] { The<Image>("Star").sprite = panel.sprite; },
    };
    Bitmap kept(Screen::Width(), Screen::Height());
    Renderer renderer;
    // Drawn once unchanged, so that the first change already has an earlier frame to differ from.
    ExpectSameAsPaintingAll(renderer, kept);
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        SCOPED_TRACE(change);
        changes[change]();
        ExpectSameAsPaintingAll(renderer, kept);
        // Nothing has changed since the line above, so this call takes the path of a sprite drawn
        // as before.
        ExpectSameAsPaintingAll(renderer, kept);
    }
}

// The title's picture is larger than the screen and is read in parts: whatever a frame repaints of it,
// moved once or frame after frame, at other sizes, turned, halved or under a light that pulses, is what
// painting all would give.
TEST_F(Drawing, ALargePictureReadInPartsGivesTheSamePictureAsPaintingAll) {
    BuildCanvas(R"(<Object name="Picture" size="1280 1280"><Image sprite="Title"/></Object>
        <Object name="Star" pos="-200 300"><Image sprite="Icon_star"/></Object>
        <Object name="Glow" scale="1.8 1.8"><Image sprite="Icon_star" blend="add"/></Object>)");
    SceneObject& picture = Named("Picture");
    Bitmap kept(Screen::Width(), Screen::Height());
    Renderer renderer;
    for (int frame = 0; frame < 48; ++frame) {
        // Swings between 0 and 1, so the light over the picture differs in each frame.
        The<Image>("Glow").color.a = 0.5f + 0.5f * std::sin(static_cast<float>(frame) * 0.4f);
        // The star also moves in every frame, uncovering one piece of the large picture and hiding
        // another even when the picture rests.
        Named("Star").transform.position.x += 7;
        // The picture is moved once, then on three frames in a row, then shrunk, turned, shrunk
        // further and put back, with frames at rest between for whatever parts are held to settle.
        switch (frame) {
            case 8: picture.transform.position = {-37, 12}; break;
            case 9:
            case 10:
            case 11: picture.transform.position.y += 13; break;
            case 14: picture.transform.scale = {0.7f, 0.7f}; break;
            case 20: picture.transform.rotation = 5; break;
            case 26:
                picture.transform.rotation = 0;
                picture.transform.scale = {0.4f, 0.4f};
                break;
            case 32:
                picture.transform.position = {};
                picture.transform.scale = {1, 1};
                break;
            // A new bitmap of another size holds nothing painted yet, so no region of the old one
            // may be taken as done.
            case 40: kept = Bitmap(333, 301); break;
            default: break;
        }
        SCOPED_TRACE(frame);
        ExpectSameAsPaintingAll(renderer, kept);
    }
}

// Held here to a part of a picture that a command draws at its own size from (-500, -600) on.
TEST_F(Drawing, APartHoldsWhatTheFrameRepaintsAndLetsGoOnceNothingDoes) {
    PictureCache cache;
    const SpriteRef title = RequireSprite("Title");
    const auto [bitmap, area] = cache.PixelsOf(*title);
    // The rest of the test is about a picture read in parts; one held whole would make it
    // meaningless.
    ASSERT_TRUE(bitmap && bitmap->IsPart());
    EXPECT_TRUE(bitmap->PartRead().IsEmpty()) << "nothing is read before it is painted";
    const float width = static_cast<float>(area.Width());
    // The shift means that the surface's corner shows the picture at (500, 600), so bounds of 300
    // by 400 show it from there to (800, 1000).
    const DrawList commands{{.bounds = {0, 0, 300, 400},
                             .toSurface = {{1, 0}, {0, 1}, {-500, -600}},
                             .across = {width},
                             .down = {static_cast<float>(area.Height())},
                             .bitmap = bitmap,
                             .source = area}};

    const PixelRect whole = commands.front().bounds;
    cache.ReadShown(commands, std::array{whole});
    const PixelRect held = bitmap->PartRead();
    EXPECT_TRUE(held.Contains({500, 600, 800, 1000}));
    // A margin around the part needed is allowed, but no more than 3 pixels on a side.
    EXPECT_TRUE((PixelRect{497, 597, 803, 1003}.Contains(held)));
    Bitmap expected = *Bitmap::Load(title->sheet);
    // The first and last rows held are enough to show a wrong offset. Rows are addressed in the
    // whole picture's coordinates even though only a part is in memory.
    for (int y : {held.top, held.bottom - 1}) {
        EXPECT_TRUE(std::equal(expected.Row(y) + held.left, expected.Row(y) + held.right,
                               bitmap->Row(y) + held.left));
    }

    // The region lies at (510, 620) to (530, 640) in the picture, so the part has to shrink from
    // the whole command to little more than that.
    cache.ReadShown(commands, std::array{PixelRect{10, 20, 30, 40}});
    EXPECT_TRUE((PixelRect{505, 615, 535, 645}.Contains(bitmap->PartRead()))) << "only the light's share";
    cache.ReadShown(commands, std::array{PixelRect{12, 20, 30, 40}});
    // The narrower region starts at 512, inside what is held, so nothing is read again and the
    // limits stay 2 pixels outside the former region.
    EXPECT_EQ(bitmap->PartRead(), (PixelRect{508, 618, 532, 642})) << "what it holds still does";

    for (int frame = 0; frame < 70; ++frame) {
        // The picture is still asked for in every frame, so its part is let go because no region
        // shows it and not because the picture is out of use.
        cache.PixelsOf(*title);
        cache.EndFrame();
        cache.ReadShown(commands, {});
    }
    EXPECT_TRUE(bitmap->PartRead().IsEmpty());
}

TEST_F(Drawing, AtlasPagesReadAheadGiveTheSamePixels) {
    // Without any pages, reading ahead would do nothing and the comparison would prove nothing.
    ASSERT_FALSE(AtlasPages().empty());
    BuildCanvas(R"(<Image sprite="Bg_Stage001" fit="cover"/>
        <Object pos="-100 0" size="200 110"><Image sprite="UiButtonRed"/></Object>
        <Object pos="100 0"><Image sprite="Icon_star"/></Object>)");
    Renderer renderer;
    // Has to come before the first render, so that the pages drawn may come from the reading
    // ahead.
    renderer.PrefetchAtlasPages();
    Bitmap screen(Screen::Width(), Screen::Height());
    renderer.Render(screen.AsSurface());
    EXPECT_TRUE(screen.pixels == CaptureScreen().pixels);
}

TEST_F(Drawing, APictureMovedOutOfMemoryIsReadBackTheSame) {
    BuildCanvas(R"(<Image sprite="Bg_Stage001" fit="cover"/>
                   <Object name="Later" size="300 500" rotation="10"><Image sprite="Bg_Stage002"/></Object>)");
    Renderer renderer;
    Bitmap screen(Screen::Width(), Screen::Height());
    renderer.Render(screen.AsSurface());
    // Two pictures are more than the budget, so the one that is not drawn goes after a second.
    Named("Later").SetActive(false);
    for (int frame = 0; frame < 100; ++frame) renderer.Render(screen.AsSurface());
    // Shown again after the long absence, the picture has to be complete in the very next render.
    Named("Later").SetActive(true);
    renderer.Render(screen.AsSurface());
    EXPECT_TRUE(screen.pixels == CaptureScreen().pixels);
}

TEST_F(Drawing, AScreenAtRestPaintsNothingAndAPressOnlyItsButton) {
    BuildCanvas(R"(<Image sprite="Bg_Stage001"/><Use template="Widgets/Button" label="Play"/>)");
    Bitmap screen = CaptureScreen();
    // A copy, because the bitmap itself is painted on below.
    const std::vector<Pixel> atRest = screen.pixels;
    Renderer renderer;
    // The first render has no earlier frame to compare with; only after it can a frame at rest be
    // empty.
    renderer.Render(screen.AsSurface());
    Frames();
    EXPECT_TRUE(renderer.Render(screen.AsSurface()).empty());

    Press(kCentre);
    Frames();
    const auto regions = renderer.Render(screen.AsSurface());
    // One region, and within 180 by 80 of the centre: the backdrop beyond the button is not
    // repainted.
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_TRUE((PixelRect{220, 420, 580, 580}.Contains(regions.front())));

    Lift();
    // Gives the button time to return to rest, painting each step on the way.
    for (int frame = 0; frame < 20; ++frame) {
        Frames();
        renderer.Render(screen.AsSurface());
    }
    EXPECT_TRUE(renderer.Render(screen.AsSurface()).empty());
    EXPECT_TRUE(screen.pixels == atRest) << "the label is sharp again";
}

TEST_F(Drawing, AScreenshotDecodesAgainButHostilePicturesDoNot) {
    BuildCanvas(R"(<Image sprite="Bg_Stage001"/>)");
    const auto file = dataFolder.Path() / "shot.png";
    ASSERT_TRUE(SaveScreenshot(file));
    // The folder does not exist, so saving has to report failure.
    EXPECT_FALSE(SaveScreenshot(dataFolder.Path() / "no" / "shot.png"));

    const std::string png = *Files::Read(file);
    EXPECT_TRUE(Texture::Decode(png)->Pixels()->pixels == CaptureScreen().pixels);
    // A PNG has its width and height in the eight bytes from 16 on. Both become 32767 here, far
    // more than the data holds. The length is passed because the literal contains zeros.
    const std::string huge = std::string(png).replace(16, 8, "\0\0\x7f\xff\0\0\x7f\xff", 8);
    for (const std::string& bytes :
         {huge, png.substr(0, 200), std::string("<html>"), std::string("\xff\xd8\xff"), std::string()}) {
        EXPECT_EQ(Texture::Decode(bytes), nullptr);
    }
}

TEST_F(Drawing, APictureToShowLaterIsMappedFromAFileThatLeavesNoTrace) {
    const auto folder = dataFolder.Path() / "later";
    std::filesystem::create_directory(folder);
    const auto file = folder / "logo.png";
    std::filesystem::copy_file(DefaultAssetsDir() / "art/picture-Logo.png", file);
    const auto later = Texture::LoadToShowLater(file, folder);
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->Pixels()->pixels.empty()) << "not held in memory";
    // Only the logo that was copied in is listed; the mapped pixels have no name in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    BuildCanvas(R"(<Object name="Picture" size="500 200"><RawImage/></Object>)");
    // Loaded in the ordinary way first, to give the picture that the mapped texture must match.
    The<RawImage>("Picture").texture = Texture::Load(file);
    const Bitmap expected = CaptureScreen();
    The<RawImage>("Picture").texture = later;
    EXPECT_TRUE(CaptureScreen().pixels == expected.pixels);
    EXPECT_EQ(later->Pixels()->isOpaque, Texture::Load(file)->Pixels()->isOpaque);

    const auto downloaded = PictureDecoding::OfBytes(*Files::Read(file)).Get();
    ASSERT_TRUE(downloaded);
    EXPECT_TRUE(downloaded->Pixels()->pixels.empty()) << "a download is kept in a file of no name too";
    const auto decoded = Texture::Load(file);
    const std::vector<Pixel>& pixels = decoded->Pixels()->pixels;
    // The pixels are compared as one run from the first row, so the mapped rows must follow each
    // other without gaps. The decoded texture is kept in a variable because the vector belongs to
    // it.
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), downloaded->Pixels()->Row(0)));

    ASSERT_TRUE(Files::Write(file, "<html>"));
    EXPECT_EQ(Texture::LoadToShowLater(file, folder), nullptr);
}

// The game's own pictures are decoded a few rows at a time straight into the file; others are decoded whole
// first. Either way the pixels are those of a picture decoded whole, and in a file unless none can be made.
TEST_F(Drawing, APictureDecodedIntoAFileHasThePixelsOfOneDecodedWhole) {
    const auto art = DefaultAssetsDir() / "art";
    const struct {
        const char* kind;
        // The literals below are given with their lengths, because they contain zeros at which a
        // plain string would end.
        std::string bytes;
    } cases[] = {
        {"opaque", *Files::Read(art / "picture-Bg_Stage001.png")},
        {"with alpha", *Files::Read(art / "picture-MapOil.png")},
        {"grey with alpha",
         std::string(
             "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00"
             "\x00\x02\x08\x04\x00\x00\x00\x37\x7d\xae\x91\x00\x00\x00\x16\x49\x44\x41\x54\x78\x9c"
             "\x63\xe0\xfa\xdf\xd0\xf0\x8b\x81\x81\xc1\xe1\xc4\xff\x28\x39\x00\x27\xfd\x05\x83\xaf\xcc"
             "\x84\x46\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
             79)},
        {"with a transparent colour",
         std::string(
             "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
             "\x00\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x06\x74\x52\x4e\x53\x00\x01"
             "\x00\x02\x00\x03\xc9\x4b\xab\xf5\x00\x00\x00\x14\x49\x44\x41\x54\x78\x9c\x63\x60\x64\x62"
             "\xe6\xe4\xe4\x64\x00\x52\x27\x52\x8c\x00\x04\xb5\x01\x86\xf0\x10\x35\x02\x00\x00\x00\x00"
             "\x49\x45\x4e\x44\xae\x42\x60\x82",
             95)},
    };
    // Never created, so no file can be made in it and the pixels have to stay in memory.
    const auto noFolder = dataFolder.Path() / "none";
    for (const auto& [kind, bytes] : cases) {
        SCOPED_TRACE(kind);
        const auto whole = Bitmap::Decode(bytes);
        ASSERT_TRUE(whole);
        for (const auto& folder : {dataFolder.Path(), noFolder}) {
            const auto mapped = Bitmap::DecodeMapped(bytes, folder);
            ASSERT_TRUE(mapped);
            // No pixels in the vector means that they are in a file, which must be so exactly when
            // the folder exists.
            EXPECT_EQ(mapped->pixels.empty(), folder == dataFolder.Path()) << "in a file if it can be";
            ASSERT_EQ(std::pair(mapped->width, mapped->height), std::pair(whole->width, whole->height));
            EXPECT_EQ(mapped->isOpaque, whole->isOpaque);
            EXPECT_TRUE(std::equal(whole->pixels.begin(), whole->pixels.end(), mapped->Row(0)));
        }
        // Half a file gives no picture at all, not one with its last rows missing.
        EXPECT_FALSE(Bitmap::DecodeMapped(bytes.substr(0, bytes.size() / 2), dataFolder.Path()));
    }
    EXPECT_FALSE(Bitmap::DecodeMapped("<html>", dataFolder.Path()));
}

TEST_F(Drawing, APreparedSheetIsDecodedOnlyWhereSomethingDrawsAndStaysWhileAnyoneWantsIt) {
    const SpriteRef backdrop = RequireSprite("Bg_Stage001");
    {
        const PreparedPictures unseen({backdrop});
        EXPECT_EQ(PreparedPicture(backdrop->sheet), nullptr) << "nothing draws yet";
    }

    // From here on a renderer exists, so the same request that gave nothing above is now carried
    // out.
    Renderer renderer;
    // An empty reference among the sprites is allowed and skipped.
    PreparedPictures first({backdrop, nullptr, RequireSprite("Bg_Stage002")});
    const PreparedPictures second({backdrop});
    const auto picture = PreparedPicture(backdrop->sheet);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->pixels.empty()) << "kept in a file of no name";
    const Bitmap decoded = *Bitmap::Load(backdrop->sheet);
    ASSERT_EQ(std::pair(picture->width, picture->height), std::pair(decoded.width, decoded.height));
    EXPECT_TRUE(std::equal(decoded.pixels.begin(), decoded.pixels.end(), picture->Row(0)));
    // Lets go of both backdrops at once. The first stays, as the second holder wants it too; the
    // other has nobody left.
    first = {};
    EXPECT_EQ(PreparedPicture(backdrop->sheet), picture);
    EXPECT_EQ(PreparedPicture(RequireSprite("Bg_Stage002")->sheet), nullptr);

    BuildCanvas(R"(<Image sprite="Bg_Stage003"/>)");
    Bitmap screen(Screen::Width(), Screen::Height());
    // Drawing a sheet that nobody prepared makes it available to others as well.
    renderer.Render(screen.AsSurface());
    EXPECT_NE(PreparedPicture(RequireSprite("Bg_Stage003")->sheet), nullptr) << "the renderer has it";

    const SpriteRef title = RequireSprite("Title");
    ASSERT_TRUE(title->ready);
    const PreparedPictures mapped({title});
    EXPECT_EQ(PreparedPicture(title->sheet), nullptr) << "its ready pixels are mapped, not decoded";
}

TEST_F(Drawing, ADecodedPictureIsHandedOverOnALaterFrameToAnOwnerThatLives) {
    std::vector<std::shared_ptr<Texture>> handedOver;
    const auto take = [&](std::shared_ptr<Texture> texture) { handedOver.push_back(std::move(texture)); };
    // Declared after the list that the callback fills, so it is destroyed first and no hand-over
    // bound to it can reach a list that is gone.
    const Scope owner;
    auto gone = std::make_unique<Scope>();
    AfterDecoding(owner,
                  PictureDecoding::OfFileToShowLater(RequireSprite("Bg_Stage001")->sheet, dataFolder.Path()),
                  take);
    AfterDecoding(owner, PictureDecoding::OfBytes("<html>"), take);
    AfterDecoding(*gone,
                  PictureDecoding::OfFileToShowLater(RequireSprite("Bg_Stage002")->sheet, dataFolder.Path()),
                  take);
    // Goes before any frame has run, so its picture must be dropped even if the decoding finishes.
    gone.reset();

    Frames();
    // Nothing may arrive this early, however quick the decoding was.
    EXPECT_TRUE(handedOver.empty());
    Frames(5);
    // Two of three arrive, in the order they were asked for. The one that cannot be decoded still
    // comes, as null, so its owner learns of the failure.
    ASSERT_EQ(handedOver.size(), 2u);
    EXPECT_EQ(handedOver[0]->Width(), 720);
    EXPECT_EQ(handedOver[1], nullptr);
}

}  // namespace
}  // namespace glacet
