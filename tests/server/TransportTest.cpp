#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "server/AccountTest.h"
#include "server/account/apple/AppleLoginMgr.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/legacy/LegacyPackets.h"
#include "server/legacy/RxHTTP.h"
#include "server/net/NetMgr.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Transport : public AccountTest {
protected:
    /// Notes the result and the completion under `name`.
    template <class Packet>
    NetResultStream Send(const Packet& packet, const std::string& name) {
        NetResultStream results = CoreServices::Net()->Send(packet);
        // This handler is added before those a test puts on the returned stream, so the name is
        // noted before they run. A failed request brings no result and leaves just the "end"
        // entry.
        results->Subscribe(this, [this, name](const NetResult&) { events.push_back(name); });
        results->WhenCompleted(this, [this, name] { events.push_back("end " + name); });
        return results;
    }

    static standin::Request Publish(std::string text) {
        Protocols::Check_Public packet;
        packet.recvURL = std::move(text);
        CoreServices::Net()->Send(packet);
        // The request has to reach the server before its journal is read; back() needs at least
        // one entry there.
        Runtime::Current().RunFor(0.1);
        return Backend().Journal("publish_check").back();
    }

    std::vector<std::string> events;
};

TEST_F(Transport, PostsTheEnvelopeAndThenTheFieldsIndentedByTwo) {
    Launch("--set app.version=2.0.8");
    ASSERT_TRUE(Drive("until TitleSceneUi\n # shows: Live 2.0.8 (2141)"));
    const standin::Request request = Backend().Journal("ma_get_game_data.php").at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.fields.size(), 1U);
    // The comparison is of the exact text, so the order of the members and the indentation count
    // too. Doubled braces are single ones to fmt. Before a login the device's identifier fills
    // both identifier and device_id.
    EXPECT_EQ(request.Field("packet_param"), fmt::format(R"({{
  "identifier": "{0}",
  "provider": "DEVICE",
  "access_token": "",
  "device": "android",
  "device_id": "{0}",
  "userversion": "2080",
  "zip": "0",
  "data_name": [
    "game",
    "ball",
    "item",
    "in_game_item",
    "starkey",
    "treasure_box",
    "package_price",
    "move_package"
  ],
  "const_data": "0"
}})",
                                                         Device::UniqueIdentifier()));
}

TEST_F(Transport, ChangesToMultipartAfter256Characters) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    // Measures the packet with an empty text, so that the filler lands exactly on the limit: if
    // the empty packet takes 200 characters, room is 56.
    const std::size_t room = 256 - Publish("").Field("packet_param").size();

    const standin::Request longest = Publish(std::string(room, 'x'));
    EXPECT_EQ(longest.Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_THAT(longest.body, StartsWith("packet_param=%7B%0A%20%20%22identifier%22"));
    // The last letter is one character but two bytes in UTF-8. The packet has 256 characters and
    // 257 bytes and is still sent as a plain form, so the limit counts characters.
    EXPECT_EQ(Publish(std::string(room - 1, 'x') + "é").Header("content-type"),
              longest.Header("content-type"));

    const standin::Request beyond = Publish(std::string(room + 1, 'x'));
    EXPECT_THAT(beyond.Header("content-type"), StartsWith("multipart/form-data; boundary="));
    EXPECT_EQ(beyond.Field("packet_param").size(), 257U);
}

TEST_F(Transport, FacebookSendsItsTokenAlwaysAndAppleOnlyToAuthenticate) {
    Launch("--platform ios");
    ASSERT_TRUE(LogIn("apple"));
    EXPECT_EQ(PacketTo("user_auth")["access_token"], AppleLoginMgr::Instance()->AccessToken());
    // After user_auth the identifier and provider alone name the Apple account; Facebook's
    // user_data below still carries the token.
    EXPECT_EQ(PacketTo("user_data")["access_token"], "");
    EXPECT_EQ(PacketTo("user_data")["provider"], "APPLE");
    EXPECT_EQ(PacketTo("user_data")["identifier"], AppleLoginMgr::Instance()->UserID());

    Launch();
    ASSERT_TRUE(LogIn("facebook"));
    EXPECT_EQ(PacketTo("user_data")["access_token"], FacebookManager::Instance()->AccessToken());
    EXPECT_EQ(PacketTo("user_data")["provider"], "FACEBOOK");
    EXPECT_EQ(PacketTo("user_data")["device_id"], Device::UniqueIdentifier());
}

TEST_F(Transport, SendsOneAtATimeInOrderBehindTheCover) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    // The first request is held for 2 seconds, and the second must not reach the server meanwhile.
    // The third is sent from the first one's handler and so queues behind the second. It is held
    // for 2 seconds as well, which the 1 and 4 seconds of waiting cover.
    HttpClient::Current().HoldReplies("refill", 2);
    Send(Protocols::Refill_Life(), "first")->Subscribe(this, [this](const NetResult&) {
        EXPECT_FALSE(CoreServices::Ui()->IsLoading());
        Send(Protocols::Refill_Life(), "third");
    });
    Send(Protocols::Check_FreeKey(), "second");

    ASSERT_TRUE(Drive("wait 1\n expect /loading true"));
    EXPECT_EQ(RequestsTo("free_key"), 0U);
    ASSERT_TRUE(Drive("wait 4\n expect /loading false"));
    EXPECT_THAT(events, ElementsAre("first", "end first", "second", "end second", "third", "end third"));
}

TEST_F(Transport, TheCoverStaysOnForARequestThatAHandlerSends) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    // The first request is answered promptly, and its handler sends one that is held. If the cover
    // were taken off after the handlers had run, the second request would be left without it.
    HttpClient::Current().HoldReplies("refill", 2);
    Send(Protocols::Check_FreeKey(), "first")->Subscribe(this, [this](const NetResult&) {
        Send(Protocols::Refill_Life(), "second");
    });
    EXPECT_TRUE(Drive("wait 1\n expect /loading true"));
}

TEST_F(Transport, FailuresEndWithoutAResultAndShareOneMessage) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    AddFault("refill 503");
    AddFault("free_key drop");
    Send(Protocols::Refill_Life(), "refused");
    Send(Protocols::Check_FreeKey(), "dropped");
    Send(Protocols::CheckVersion(), "sound");

    ASSERT_TRUE(Drive(R"(wait 60
                         expect /loading false
                         expect /ui ["TitleSceneUi","Message"]
                         # shows: Connection Failed
                         # shows: The server did not answer.\nCheck your connection and try again.
                         # hides: 503
                         # hides: Cancel
                         click Yes_Button
                         expect /ui ["TitleSceneUi"])"));
    // Both failures complete without a result and do not hold up the request behind them. One
    // click leaves the title scene alone, so they raised a single message.
    EXPECT_THAT(events, ElementsAre("end refused", "end dropped", "sound", "end sound"));
    EXPECT_EQ(RequestsTo("refill"), 1U);
    EXPECT_TRUE(log.Contains("m_xml_refill_energy.php failed: Code 503"));
}

TEST_F(Transport, GivesUpAfter15Seconds) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    HttpClient::Current().HoldReplies("refill", 100);
    Send(Protocols::Refill_Life(), "slow");
    // The checks at 14.5 and 15.5 seconds enclose the limit from both sides.
    EXPECT_TRUE(Drive(R"(wait 14.5
                         expect /loading true
                         wait 1
                         expect /loading false
                         # shows: The server did not answer.
                         # hides: Code)"));
    EXPECT_THAT(events, ElementsAre("end slow"));
}

TEST_F(Transport, TheOlderOneNumbersItsExchanges) {
    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    auto* http = SceneObject::Create("Http")->AddComponent<RxHTTP>();
    const std::string url = CoreServices::Net()->ServerUrl() + "m_xml_refill_energy.php";
    std::vector<int> indexes;
    // The handler is added to the stream of the first call but hears both exchanges, so the
    // component's calls share one stream, and the index tells the replies apart.
    http->Send(url, {}).Subscribe(
        this, [&](const RxHTTP::Exchange& exchange) { indexes.push_back(exchange.index); });
    http->Send(url, {{"a", "b c"}});
    ASSERT_TRUE(Drive("wait 0.1"));
    EXPECT_THAT(indexes, ElementsAre(1, 2));
    EXPECT_EQ(Backend().Journal("refill").back().Field("a"), "b c");
}

}  // namespace
}  // namespace glacet
