/*
 * Checks the JSON and XML readers on bad, very deep and oddly typed input, and that order is kept.
 * The parsers answer with a value or nothing, whereas the JSON getters fall back to a default.
 */
#include <gtest/gtest.h>

#include "platform/storage/Json.h"
#include "platform/storage/Xml.h"

namespace glacet {
namespace {

// A depth of 2 gives "[[]]".
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonText, RefusesWhatIsMalformedOrTooDeep) {
    for (const char* bad : {"", "{", "{} x", "<html>", "1e999", "\"\xFF\""})
        EXPECT_FALSE(ParseJson(bad)) << bad;
    EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth)));
    // The limit itself is still allowed; one level more is refused.
    EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth + 1)));
    // The string holds an escaped backslash, so the quote after it does close the string and the
    // brackets that follow count. In the next line the quote is escaped, and the brackets are mere
    // text.
    EXPECT_FALSE(ParseJson(R"(["\\",)" + Nested(1'000'000) + "]"));
    EXPECT_TRUE(ParseJson(R"("\")" + Nested(1000) + "\""));
}

TEST(JsonText, KeepsMemberOrderAndSurvivesBadBytes) {
    // The three leading bytes are a UTF-8 byte order mark, which is skipped.
    Json value = ParseJson("\xEF\xBB\xBF{\"z\": 1, \"a\": null}").value();
    value["name"] = "김\xFF";
    EXPECT_EQ(DumpJson(value), "{\"z\":1,\"a\":null,\"name\":\"김\uFFFD\"}");
}

TEST(JsonMembers, TakeWhatConvertsExactlyAndFallBackOtherwise) {
    const Json record = ParseJson(R"({"text": "42", "whole": 3.0, "part": 2.5, "wide": 5000000000,
        "huge": 18446744073709551615, "far": 1e300, "null": null, "list": [1], "real": "0.1"})")
                            .value();
    EXPECT_EQ(JsonInt(record, "text"), 42);
    EXPECT_EQ(JsonInt(record, "whole"), 3);
    EXPECT_EQ(JsonInt64(record, "wide"), 5'000'000'000);
    EXPECT_EQ(JsonString(record, "wide"), "5000000000");
    EXPECT_EQ(JsonDouble(record, "real"), 0.1);
    // A fraction, numbers beyond an int and other types are refused, not rounded or cut:
    // 5000000000 exceeds 2147483647, though it fits JsonInt64 above.
    for (const char* key : {"part", "wide", "huge", "far", "null", "list", "missing"}) {
        EXPECT_EQ(JsonInt(record, key, -7), -7) << key;
    }
    EXPECT_EQ(JsonString(JsonMember(record, "list"), "inner", "none"), "none");
    EXPECT_EQ(JsonArray(record, "list").size(), 1);
    EXPECT_TRUE(JsonArray(record, "text").empty());
}

TEST(Xml, FindsElementsAtAnyDepthInDocumentOrder) {
    EXPECT_FALSE(ParseXml("<a><b></a>"));
    EXPECT_FALSE(ParseXml(R"({"return_code": 0})"));

    // Deep enough that a search calling itself for each level could run out of stack.
    constexpr int kDepth = 200'000;
    std::string text = "<r><x n='1'/>";
    for (int i = 0; i < kDepth; ++i) text += "<d>";
    text += "<x n='2'/>";
    for (int i = 0; i < kDepth; ++i) text += "</d>";
    const auto document = ParseXml(text + "<x n='3'/></r>");
    std::string found;
    for (const pugi::xml_node x : ElementsNamed(document.value(), "x")) found += x.attribute("n").value();
    // The deeply nested element comes between its shallow neighbours, as in the text.
    EXPECT_EQ(found, "123");
}

}  // namespace
}  // namespace glacet
