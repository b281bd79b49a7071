/*
 * Checks how text becomes numbers and colours, and how numbers get thousands separators; a parser
 * takes the whole text or returns nothing.
 */
#include <gtest/gtest.h>

#include "platform/core/Strings.h"

namespace glacet {
namespace {

TEST(Strings, ANumberIsTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt64("-2147483649"), -2147483649);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15);
    // 2147483648 is one more than an int can hold.
    for (const char* text : {"", "12x", "1 2", "1.0", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, ColoursComeInFourLengths) {
    // Short forms double each digit, and a missing alpha means opaque.
    for (const char* text : {"#f0f", "#f0ff", "#ff00ff", "#FF00FFFF"})
        EXPECT_EQ(ParseColor(text), (Color{1, 0, 1, 1}));
    for (const char* text : {"f0f", "#", "#ff00f", "#ggg"}) EXPECT_FALSE(ParseColor(text)) << text;
}

TEST(Strings, ThousandsAreGroupedFromTheRight) {
    EXPECT_EQ(WithThousands(999), "999");
    // Six digits: no separator may follow the sign.
    EXPECT_EQ(WithThousands(-123456), "-123,456");
    EXPECT_EQ(WithThousands(1234567), "1,234,567");
}

}  // namespace
}  // namespace glacet
