/*
 * Checks how the server's loosely typed JSON is read and how packets are written, on texts alone
 * and with no request sent. The converters come first, then the rewriting of empty lists, then
 * whole replies, read through a NetResult that Reply builds from rewritten text, and last the
 * packets.
 */
#include <gmock/gmock.h>

#include "platform/storage/Json.h"
#include "server/legacy/LegacyPackets.h"
#include "server/legacy/LegacyResults.h"
#include "server/net/Wire.h"
#include "server/protocol/Packets.h"
#include "server/records/CatalogueRecords.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Protocol = RuntimeTest;

NetResult Reply(const std::string& text) {
    return {1, "", NetStatusType::OK, RewriteEmptyLists(text)};
}

template <class Converter>
std::string FailureOf(const char* json) {
    try {
        Converter::ReadJson(Json::parse(json));
    } catch (const MappingError& error) {
        return error.what();
    }
    // Text that converts without an error gives "none", so a converter that is too lenient shows
    // up as a failed comparison.
    return "none";
}

TEST_F(Protocol, NumbersAreReadFromTextsAndWrittenAsTexts) {
    // The pid does not fit in 32 bits, null counts as 0, and numbers and texts are taken alike.
    // Fields that are absent here are still written, as "0".
    const auto package = TryMapText<ShopPackageData>(
        R"({"pid": "9000000000", "credit": 57, "price": "0.99", "iid_1": null, "store_code": 7})");
    ASSERT_TRUE(package);
    EXPECT_EQ(
        DumpJson(ToJson(*package)),
        R"({"pid":"9000000000","show_order":"0","store_code":"7","credit":"57","price":"0.99","iid_1":"0",)"
        R"("quantity_1":"0","iid_2":"0","quantity_2":"0","iid_3":"0","quantity_3":"0"})");

    Json list;
    DecodeArrayConverter::WriteJson(list, DecodeArrayConverter::ReadJson(Json::parse(R"(["1", 2])")));
    EXPECT_EQ(DumpJson(list), R"(["1","2"])");
    EXPECT_EQ(DecodingChoiceConverter::ReadJson("-5"), -5);
}

TEST_F(Protocol, ConvertersSayWhatTheyCannotRead) {
    EXPECT_EQ(FailureOf<ParseStringConverter>(R"("abc")"), "Cannot unmarshal abc value type to long");
    EXPECT_EQ(FailureOf<ParseStrToInt>("3000000000"), "Cannot unmarshal 3000000000 value type to int");
    // A reader that stopped at the comma would return 0, so the text has to be used up to its end.
    EXPECT_EQ(FailureOf<ParseStrToFloat>(R"("0,99")"), "Cannot unmarshal 0,99 value type to float");
    EXPECT_EQ(FailureOf<DecodingChoiceConverter>("1.5"), "Cannot unmarshal type");
}

TEST_F(Protocol, DatesKeepTheirOffset) {
    // A date without an offset is taken as UTC, a fraction of a second is dropped, and the
    // all-zero date becomes the start of Unix time.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-01-31 18:05:00", "2026-01-31T18:05:00+00:00"},
        {"2026-01-31T18:05:00.25-03:30", "2026-01-31T18:05:00-03:30"},
        {"0000-00-00 00:00:00", "1970-01-01T00:00:00+00:00"},
    };
    for (const auto& [text, written] : cases) {
        Json json;
        DateTimeConverter::WriteJson(json, DateTimeConverter::ReadJson(text));
        EXPECT_EQ(json, written);
    }
    EXPECT_EQ(DateTimeConverter::ReadJson("1970-01-01T09:00:01+09:00").unixSeconds, 1);
}

TEST_F(Protocol, EmptyListsAreRewrittenOutsideTextsOnly) {
    // In c the escaped quote does not end the text, but the quote after the double backslash does.
    // The key "[]" stays as it is, and so does the lone bracket at the very end, which has no
    // partner to look at.
    EXPECT_EQ(RewriteEmptyLists(R"({"a":[],"b":"[]","c":"\"[]\\","d":[[],1],"[]":[)"),
              R"({"a":{},"b":"[]","c":"\"[]\\","d":[{},1],"[]":[)");
}

TEST_F(Protocol, EveryListReadsAnEmptyObjectAsEmpty) {
    const auto reply = Reply(R"({"return_code":0,"return_data":{"message":[],"interstitial":[],
                                 "key_sender":{"1":[]},"ingame_history":[],"rank":{"1":[]}}})")
                           .GetJSonData<UserInfoResult>();
    ASSERT_TRUE(reply && reply->ReturnData);
    const UserInfoResult_Data& data = *reply->ReturnData;
    EXPECT_TRUE(data.message.value().empty());
    EXPECT_TRUE(data.InterstitialAds.value().empty());
    EXPECT_THAT(data.KeySender.value(), ElementsAre(Pair("1", testing::IsEmpty())));
    // A list that is not mentioned has no value, unlike an empty one; a login relies on this to
    // keep the friends it already has.
    EXPECT_FALSE(data.Friend);
}

TEST_F(Protocol, AReplyGivesWhatCanBeReadOfIt) {
    const NetResult reply = Reply(
        R"({"return_code":1004,"return_data":{"left_count":"3","member":{"coin":"many"},"game":{"gid":"2"}}})");
    EXPECT_EQ(reply.GetReturnCode(), 1004);
    EXPECT_EQ(reply.GetReturnData<std::int64_t>("left_count"), 3);
    EXPECT_EQ(reply.GetReturnData<std::int64_t>("reward_coin"), 0);
    EXPECT_EQ(reply.GetReturnData<LevelData>("game").value().gid, "2");
    EXPECT_TRUE(reply.IsContainKey("member"));
    // One bad field spoils its record and the reply as a whole, but neighbours such as game can
    // still be read one by one.
    EXPECT_FALSE(reply.GetReturnData<Member>("member"));
    EXPECT_FALSE(reply.GetJSonData<GameStartResult>());
    // The code is cut to its low 32 bits: 4294967298 is 2^32 + 2 and gives 2.
    EXPECT_EQ(Reply(R"({"return_code":4294967298})").GetReturnCode(), 2);
}

TEST_F(Protocol, RubbishHasNoCodeAndNoData) {
    for (const std::string& text :
         std::vector<std::string>{"", "null", "[0]", "<html>", "{\"return_code\":0", "{}", "\xff\xfe",
                                  R"({"return_code":"ok","return_data":7})", std::string(100'000, '[')}) {
        const NetResult reply = Reply(text);
        EXPECT_EQ(reply.GetReturnCode(), -1) << text;
        EXPECT_FALSE(reply.GetReturnData<Member>("member")) << text;
        const auto whole = reply.GetJSonData<AuthResult>();
        // Text such as {} may still map to a record, which then has to carry the default code -1
        // and no data.
        EXPECT_TRUE(!whole || (whole->ReturnCode == -1 && !whole->ReturnData)) << text;
    }
}

TEST_F(Protocol, APacketLeavesOutWhatHasNoValue) {
    Protocols::Exchange packet;
    packet.calltype = "";
    packet.target_count = "2";
    // An empty text is a value and is sent; the unset target_id is left out here, though ToString
    // shows it as null.
    EXPECT_EQ(DumpJson(packet.GetJObject()), R"({"calltype":"","target_count":"2"})");
    EXPECT_EQ(packet.ToString(), R"({"calltype":"","target_id":null,"target_count":"2"})");
    EXPECT_THAT(packet.GetData().value(), ElementsAre(Pair("calltype", ""), Pair("target_count", "2")));
    EXPECT_EQ(DumpJson(Protocols::Refill_Life().GetJObject()), "{}");
}

}  // namespace
}  // namespace glacet
