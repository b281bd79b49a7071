/*
 * Decodes a small JPEG whole, damaged and cut short, and expects either a complete picture or none
 * at all.
 */
#include <gtest/gtest.h>

#include "platform/render/ImageFile.h"
#include "support/SmallPictures.h"

namespace glacet {
namespace {

int LargestChannelDifference(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    // Takes the four bytes one by one, alpha included: 0xff3366cc against 0xff3469cc gives 3.
    for (int shift = 0; shift < 32; shift += 8) {
        largest = std::max(
            largest, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
    }
    return largest;
}

TEST(ImageFile, AJpegDecodesToOpaqueColoursAndOneWithADamagedFrameToNothing) {
    const auto image = DecodeImage(kSmallJpeg);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 8);
    // JPEG is lossy, so a channel may be off by up to 3.
    for (const std::uint32_t pixel : image->pixels) EXPECT_LE(LargestChannelDifference(pixel, 0xff3366cc), 3);

    std::string damaged = kSmallJpeg;
    // The frame's precision, which no baseline picture may have.
    damaged[184 + 4] = 3;
    EXPECT_FALSE(DecodeImage(damaged));
    // Cut just before the frame header, so no size is ever given.
    EXPECT_FALSE(DecodeImage(kSmallJpeg.substr(0, 184)));
}

// As a download cut short leaves it: the decoder would fill the rest with grey, after a warning.
TEST(ImageFile, AJpegCutShortInsideItsScanDecodesToNothingWholeOrByRows) {
    struct Rows final : ImageRows {
        bool Begin(int, int) override { return true; }
        bool Take(std::span<const std::uint32_t>) override { return true; }
    } rows;
    // The same receiver takes the whole file first, so the failures below come from the missing
    // bytes alone.
    ASSERT_EQ(DecodeImageRows(kSmallJpeg, rows), RowDecoding::Done);
    for (const std::size_t length : {kSmallJpegScanAt + 1, kSmallJpeg.size() - 4, kSmallJpeg.size() - 2}) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(DecodeImage(kSmallJpeg.substr(0, length)));
        EXPECT_EQ(DecodeImageRows(kSmallJpeg.substr(0, length), rows), RowDecoding::Failed);
    }
}

}  // namespace
}  // namespace glacet
