/*
 * Sends real requests to a small local server and checks what goes over the wire, what comes back,
 * and when. Answer() picks the reply by path and by default echoes the path, so a body tells which
 * request it belongs to. Ask() collects outcomes in the order of arrival, and Exchange() takes one
 * request from start to end. On virtual time a frame waits for the server's answers, so a single
 * frame is often enough; the last test switches to real time.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"
#include "support/RawServer.h"
#include "support/RuntimeTest.h"
#include "support/ScopedVariable.h"

namespace glacet {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

std::string Answer(const std::string& request) {
    const size_t start = request.find('/');
    // "GET /slow HTTP/1.1" gives "/slow"; a query would stay part of it.
    const std::string path = request.substr(start, request.find(' ', start) - start);
    if (path == "/missing") return RawServer::Reply(404, "no such thing");
    if (path == "/large") return RawServer::Reply(200, std::string(100'000, 'x'));
    // Promises 100 bytes and delivers 9, so the client sees a reply that breaks off.
    if (path == "/cut") return "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this";
    if (path == "/moved") return RawServer::Reply(307, "elsewhere", "Location: /here\r\n");
    if (path == "/to-file") return RawServer::Reply(302, "", "Location: file:///etc/passwd\r\n");
    if (path == "/slow") std::this_thread::sleep_for(200ms);
    return RawServer::Reply(200, path);
}

class HttpClientTest : public RuntimeTest {
protected:
    static HttpClient& Client() { return HttpClient::Current(); }

    HttpRequest Get(std::string_view path) { return HttpRequest::Get(server.Url(path)); }

    HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> outcome;
        Client().Send(this, std::move(request), [&](const HttpResponse& response) { outcome = response; });
        // Send() must not call back before it returns; the reply comes with the next frame.
        EXPECT_FALSE(outcome);
        Frames(1);
        return outcome.value();
    }

    void Ask(HttpRequest request) {
        Client().Send(this, std::move(request), [this](const HttpResponse& response) {
            replies.push_back(response.result == HttpResult::TimedOut ? "timed out" : response.body);
        });
    }

    RawServer server{Answer};
    std::vector<std::string> replies;
};

TEST(Urls, AreJoinedAndEscaped) {
    EXPECT_EQ(JoinUrl("ads.example", "loadInfo"), "https://ads.example/loadInfo");
    EXPECT_EQ(JoinUrl("http://127.0.0.1:80/api/", "/list.php"), "http://127.0.0.1:80/api/list.php");
    EXPECT_EQ(JoinUrl("", "list.php"), "");
    EXPECT_EQ(WithQuery("https://a/b", {{"os", "A 1&2=é+"}, {"e", ""}}),
              "https://a/b?os=A%201%262%3D%C3%A9%2B&e=");
    // The query goes before the fragment and joins an existing one with an ampersand.
    EXPECT_EQ(WithQuery("https://a/b?x=1#top", {{"y", "2"}}), "https://a/b?x=1&y=2#top");
}

TEST_F(HttpClientTest, PutsEachKindOfRequestOnTheWire) {
    // The two variables point the local server's traffic at a dead port, so replies arrive only if
    // the client ignores proxy settings.
    const ScopedVariable deadProxy("http_proxy", "http://127.0.0.1:1");
    const ScopedVariable noException("no_proxy", "none.example");
    auto put = HttpRequest::WithJson(HttpMethod::Put, server.Url("/event"), "{}");
    put.SetHeader("x-api-key", "k");
    Ask(put);
    Ask(HttpRequest::Form(HttpMethod::Get, server.Url("/list"), {{"from", "QV"}, {"a", "b c"}}));
    Ask(HttpRequest::Form(HttpMethod::Post, server.Url("/empty"), {}));
    // The value contains the boundary numbered 0, so the form must move on to number 1.
    Ask(HttpRequest::MultipartForm(server.Url("/parts"), {{"p", "--GlacetFormBoundary00000000"}}));
    Frames(1);

    EXPECT_THAT(replies, ElementsAre("/event", "/list", "/empty", "/parts"));
    EXPECT_THAT(
        server.Requests(),
        ElementsAre(AllOf(StartsWith("PUT /event"), HasSubstr("x-api-key: k\r\n"),
                          HasSubstr("Content-Type: application/json\r\n"), EndsWith("\r\n\r\n{}")),
                    AllOf(StartsWith("GET /list"), HasSubstr("urlencoded"), EndsWith("\nfrom=QV&a=b%20c")),
                    AllOf(StartsWith("POST /empty"), HasSubstr("Content-Length: 0\r\n")),
                    AllOf(StartsWith("POST /parts"), HasSubstr("boundary=GlacetFormBoundary00000001\r\n"),
                          EndsWith("name=\"p\"\r\n\r\n--GlacetFormBoundary00000000\r\n"
                                   "--GlacetFormBoundary00000001--\r\n"))));
}

TEST_F(HttpClientTest, TellsFailuresApart) {
    const HttpResponse missing = Exchange(Get("/missing"));
    EXPECT_EQ(missing.result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such thing");

    EXPECT_EQ(Exchange(Get("/cut")).result, HttpResult::ConnectionError);
    EXPECT_EQ(Exchange(HttpRequest::Get("http://127.0.0.1:1/")).result, HttpResult::ConnectionError);
    // The body has 100,000 bytes, one more than the limit.
    EXPECT_EQ(Exchange({.url = server.Url("/large"), .sizeLimit = 99'999}).result,
              HttpResult::DataProcessingError);
    EXPECT_EQ(Exchange({.url = server.Url("/slow"), .timeOut = 0.02}).result, HttpResult::TimedOut);
}

TEST_F(HttpClientTest, ReachesNothingThatItWasNotMeantTo) {
    EXPECT_FALSE(Exchange(HttpRequest::Get("file:///etc/passwd")).IsSuccess());
    // A line break in a header value would add a header of its own, so nothing may be sent.
    EXPECT_FALSE(Exchange({.url = server.Url(), .headers = {{"a", "b\r\nInjected: 1"}}}).IsSuccess());
    EXPECT_TRUE(server.Requests().empty());

    EXPECT_FALSE(Exchange(Get("/to-file")).IsSuccess());
    EXPECT_EQ(Exchange(Get("/moved")).body, "/here");
    // The plain GET above follows its redirect, but a request with its own header or a form gets
    // the 307 back, so neither is passed on to another address.
    EXPECT_EQ(Exchange({.url = server.Url("/moved"), .headers = {{"x-api-key", "k"}}}).status, 307);
    EXPECT_EQ(Exchange(HttpRequest::Form(HttpMethod::Post, server.Url("/moved"), {{"t", "s"}})).status, 307);
}

TEST_F(HttpClientTest, ADownloadAppearsWholeOrNotAtAll) {
    const auto file = dataFolder.Path() / "cache/ad.png";
    for (const char* path : {"/cut", "/missing"}) {
        EXPECT_FALSE(Exchange(HttpRequest::Download(server.Url(path), file)).IsSuccess());
        // Neither a partial file nor the error text may be left in the folder.
        EXPECT_TRUE(std::filesystem::is_empty(file.parent_path())) << path;
    }
    EXPECT_TRUE(Exchange(HttpRequest::Download(server.Url("/moved"), file)).IsSuccess());
    EXPECT_EQ(Files::Read(file), "/here");
    // The file exists by now, so it cannot serve as a folder.
    EXPECT_EQ(Exchange(HttpRequest::Download(server.Url(), file / "below")).result,
              HttpResult::DataProcessingError);
}

TEST_F(HttpClientTest, ACompletionMayKillAnotherOwnerAndSendAgain) {
    Scope screen;
    // Replies are handed out in the order of sending, so /slow ends the other scope before /orphan
    // is delivered, though the server received both.
    Client().Send(this, Get("/slow"), [&](const HttpResponse&) {
        screen.End();
        Ask(Get("/next"));
    });
    Client().Send(screen, Get("/orphan"), [](const HttpResponse&) { ADD_FAILURE(); });
    Frames(1);
    EXPECT_EQ(server.Requests().size(), 2);
    // /next was sent during that frame and is answered in the following one.
    EXPECT_TRUE(replies.empty());
    Frames(1);
    EXPECT_THAT(replies, ElementsAre("/next"));
    EXPECT_FALSE(Client().IsBusy());
}

// Takes the request by value: a coroutine keeps copies of its parameters, while a reference to a
// temporary would dangle after the first wait.
Routine FetchInto(HttpRequest request, std::vector<std::string>* replies) {
    HttpResponse response;
    co_await HttpClient::Current().Fetch(request, response);
    replies->push_back(response.body);
}

TEST_F(HttpClientTest, ARoutineCanWaitForAReplyOrBeStoppedMeanwhile) {
    StartRoutine(this, FetchInto(Get("/stopped"), &replies)).Stop();
    StartRoutine(this, FetchInto(Get("/awaited"), &replies));
    Frames(1);
    EXPECT_THAT(replies, ElementsAre("/awaited"));
}

TEST_F(HttpClientTest, AHeldReplyComesOrTimesOutOnGameTime) {
    const auto file = dataFolder.Path() / "late";
    auto impatient = HttpRequest::Download(server.Url("/held"), file);
    impatient.timeOut = 2;
    Client().HoldReplies("/held", 5);
    Ask(Get("/held"));
    Ask(impatient);
    Ask(Get("/prompt"));
    RunFor(1.9);
    // The server has all three requests: the reply is held, not the sending.
    EXPECT_EQ(server.Requests().size(), 3);
    EXPECT_THAT(replies, ElementsAre("/prompt"));
    // At 4.9 seconds the download's limit of 2 has passed and the hold of 5 has not.
    RunFor(3);
    EXPECT_THAT(replies, ElementsAre("/prompt", "timed out"));
    RunFor(0.2);
    EXPECT_THAT(replies, ElementsAre("/prompt", "timed out", "/held"));
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
}

TEST_F(HttpClientTest, ASeededShareOfHoldsReordersRepliesRepeatably) {
    const auto order = [this](std::uint64_t seed) {
        Client().HoldShareOfReplies(0.5f, 3, seed);
        for (char name = 'a'; name <= 'l'; ++name) Ask(Get(std::string{'/', name}));
        RunFor(3.1);
        // Empties the list for the next round; 3.1 seconds outlast the hold of 3, so all twelve
        // replies are in.
        return std::exchange(replies, {});
    };
    const auto first = order(1);
    EXPECT_EQ(first.size(), 12);
    EXPECT_EQ(order(1), first);
    EXPECT_NE(order(2), first);
}

TEST_F(HttpClientTest, OnRealTimeFramesGoOnWhileARequestIsOut) {
    // Without a virtual start the clock is the real one, and a frame no longer waits for replies.
    options.virtualStart.reset();
    Restart();
    Ask(Get("/slow"));
    Frames(1);
    EXPECT_TRUE(Client().IsBusy());
    while (Client().IsBusy()) Frames(1);
    EXPECT_THAT(replies, ElementsAre("/slow"));

    Ask(HttpRequest::Download(server.Url("/slow"), dataFolder.Path() / "unfinished"));
    Frames(2);
    // Ends the runtime while the download is still out; no part of it may stay behind.
    Restart();
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
}

}  // namespace
}  // namespace glacet
