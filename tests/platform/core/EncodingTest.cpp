/*
 * Checks two text codecs against known pairs, and that the log replaces control characters such as
 * escape before they reach the terminal. Good input must survive both ways; bad Base64 is refused
 * whole, while bad UTF-8 is replaced byte by byte.
 */
#include <gtest/gtest.h>

#include "platform/core/Base64.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace glacet {
namespace {

TEST(Base64, MatchesTheStandardBothWays) {
    // The last case states its length of 4, since it contains a zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xFB\xFF\0\xFE", 4}, "+/8A/g=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    EXPECT_EQ(DecodeBase64("Zm9v\r\n YmFy"), "foobar");
    // Padding too short, too long or followed by more data, and a character outside the alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

TEST(Utf8, KeepsEveryCharacterAndReplacesEveryBadByte) {
    EXPECT_EQ(DecodeUtf8("aé김\U0001F427"), U"aé김\U0001F427");
    EXPECT_EQ(EncodeUtf8(U"aé김\U0001F427"), "aé김\U0001F427");
    // A stray tail, an overlong slash, a surrogate, a character beyond the last, and one that is cut short.
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xEA\xB9"}) {
        // One replacement per byte, not per sequence: three bad bytes give three.
        const std::u32string replaced(bad.size(), kReplacementCharacter);
        EXPECT_EQ(DecodeUtf8(bad), replaced);
        EXPECT_EQ(DecodeUtf8(bad + "x"), replaced + U"x");
    }
}

TEST(LogOutput, ReachesTheTerminalWithoutControlOrBrokenCharacters) {
    SetLogThreshold(LogLevel::Warning);
    testing::internal::CaptureStderr();
    // Escape, carriage return and stray bytes are replaced; tab, line break and valid characters
    // pass.
    WriteLog(LogLevel::Warning, "reply: \x1b[2Jgone\rback\x9b\xff \xc3\xa9 \xea\xb9\x80\tend\nnext");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: reply: \uFFFD[2Jgone\uFFFDback\uFFFD\uFFFD \u00e9 \uAE40\tend\nnext\n");
}

}  // namespace
}  // namespace glacet
