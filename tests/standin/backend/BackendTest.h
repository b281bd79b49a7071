/// The fixture of the backend's tests: the servers with the shipped prices and twenty small levels, a clock
/// that the test moves, and a client that speaks HTTP over a bare socket.
#pragma once

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

#include "standin/backend/Backend.h"
#include "standin/backend/http/Wire.h"
#include "support/RuntimeTest.h"

namespace glacet::standin {

using backend::Json;

struct Answer {
    int status = 0;  ///< 0 when there was no reply.
    std::string body;
    bool whole = false;

    Json Parsed() const { return Json::parse(body); }
};

class BackendTest : public testing::Test {
protected:
    static constexpr int kLastLevel = 20;
    static constexpr int kDay = 24 * 60 * 60;

    BackendTest();
    void Restart();

    Answer SendBytes(const std::string& bytes) const;
    Answer Http(std::string_view method, std::string_view target, std::string_view body = {},
                std::string_view headers = {}) const;
    Answer Get(std::string_view target) const { return Http("GET", target); }
    Answer Form(std::string_view method, std::string_view target, std::string_view pairs) const;
    /// A game-server request with the current `envelope`, and its reply.
    Answer Post(std::string_view script, const Json& fields = Json::object()) const;
    int Code(std::string_view script, const Json& fields = Json::object()) const;
    /// The "return_data" of a request that must succeed.
    Json Data(std::string_view script, const Json& fields = Json::object()) const;

    Json LogIn(Provider provider = Provider::Device);
    Json UserData() const { return Data("ma_get_user_data.php"); }
    Json Win(int level, int score) const;
    std::int64_t Coins() const { return server->CurrentAccount().value().coins; }
    std::int64_t Gems() const { return server->CurrentAccount().value().gems; }

    TemporaryFolder folder;
    std::atomic<std::int64_t> now = 1'800'000'000;
    BackendOptions options;
    std::unique_ptr<Backend> server;
    Json envelope = {{"identifier", "phone"}, {"provider", "DEVICE"}, {"device_id", "phone"}};
};

}  // namespace glacet::standin
