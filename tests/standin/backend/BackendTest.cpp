/*
 * Builds a small asset folder, runs the backend on it and turns a test's calls into raw HTTP
 * requests. A script call passes from Post through Http to SendBytes, and Code and Data read the
 * JSON that comes back. The member envelope is the shared state: LogIn writes the player's
 * identity into it and later Posts send it along, so a test that switches accounts has to log in
 * again. The clock, options and save folder belong to the fixture and so outlive a Restart.
 */
#include "standin/backend/BackendTest.h"

#include <array>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace glacet::standin {
namespace {

// Levels are keyed by their number as text. A score of 2000 reaches two stars, so a first win with
// it pays 10 + 20 = 30 coins.
Json Levels(int count) {
    Json levels;
    for (int gid = 1; gid <= count; ++gid) {
        levels[std::to_string(gid)] = backend::Record({{"gid", gid},
                                                       {"star_point_1", 1000},
                                                       {"star_point_2", 2000},
                                                       {"star_point_3", 3000},
                                                       {"star_reward_1", 10},
                                                       {"star_reward_2", 20},
                                                       {"star_reward_3", 40}});
    }
    return levels;
}

}  // namespace

BackendTest::BackendTest() {
    folder.Write("levels/game.json", Levels(kLastLevel).dump());
    folder.Write("data/catalogue/item.json", R"({
        "1": {"iid": "1", "itid": "2", "price": "300", "unlock_level": "1"},
        "2": {"iid": "2", "itid": "2", "price": "400", "unlock_level": "1"},
        "3": {"iid": "3", "itid": "2", "price": "500", "unlock_level": "9"},
        "4": {"iid": "4", "itid": "3", "price": "1"},
        "29": {"iid": "29", "itid": "2", "price": "600", "unlock_level": "1"}})");
    folder.Write("data/catalogue/in_game_item.json", R"({
        "2": {"iid": "2", "price": "19", "param_count": "3", "unlock_level": "1"},
        "5": {"iid": "5", "price": "1", "param_count": "3", "unlock_level": "19"}})");

    // The two catalogue files above must be written first: skip_existing then keeps them and takes
    // just the rest from the shipped catalogue.
    const auto shipped = DefaultAssetsDir();
    std::filesystem::copy(
        shipped / "data/catalogue", folder.Path() / "data/catalogue",
        std::filesystem::copy_options::skip_existing | std::filesystem::copy_options::recursive);
    std::filesystem::create_directory_symlink(shipped / "promo", folder.Path() / "promo");

    options.dataFolder = folder.Path() / "save";
    options.assetsFolder = folder.Path();
    // The clock is read at the time of the call, so a test can move now while the server runs.
    options.now = [this] { return now.load(); };
    options.analyticsKey = "events-key";
    options.promotionKeys = {"promo-key"};
    Restart();
}

void BackendTest::Restart() {
    // The old server has to be gone before the new one opens the same save folder; plain
    // assignment would construct the new one first.
    server.reset();
    server = std::make_unique<Backend>(options);
}

Answer BackendTest::SendBytes(const std::string& bytes) const {
    const std::string& origin = server->Urls().at("ad_reward_server");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is whatever follows the last colon of the origin.
    address.sin_port = htons(std::stoi(origin.substr(origin.rfind(':') + 1)));
    const int link = socket(AF_INET, SOCK_STREAM, 0);
    // This is EXPECT and not ASSERT because ASSERT returns without a value, which a function
    // returning an Answer can't do.
    EXPECT_EQ(connect(link, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // MSG_NOSIGNAL keeps a connection closed early by the server from killing the test process
    // with SIGPIPE.
    send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL);

    std::string reply;
    std::array<char, 4096> block{};
    // The reply is whatever arrives until the server closes the connection or recv fails; a
    // connection left open would block here.
    for (ssize_t size = 0; (size = recv(link, block.data(), block.size(), 0)) > 0;)
        reply.append(block.data(), size);
    close(link);

    const std::size_t headEnd = reply.find("\r\n\r\n");
    if (headEnd == std::string::npos) return {};
    const std::string body = reply.substr(headEnd + 4);
    // From "HTTP/1.1 200 OK" stoi starts at the first space and reads 200. The reply is whole when
    // its head states exactly the body length received; a missing header gives npos, which is not
    // below headEnd.
    return {std::stoi(reply.substr(reply.find(' '))), body,
            reply.find(fmt::format("Content-Length: {}\r\n", body.size())) < headEnd};
}

Answer BackendTest::Http(std::string_view method, std::string_view target, std::string_view body,
                         std::string_view headers) const {
    const std::string& origin = server->Urls().at("ad_reward_server");
    // Accepts both a bare path and a full URL handed out by this server.
    if (target.starts_with(origin)) target.remove_prefix(origin.size());
    // The headers argument must end in a line break of its own, since the blank line follows it
    // directly.
    return SendBytes(fmt::format("{} {} HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n{}\r\n{}", method,
                                 target, body.size(), headers, body));
}

Answer BackendTest::Form(std::string_view method, std::string_view target, std::string_view pairs) const {
    return Http(method, target, pairs, "Content-Type: application/x-www-form-urlencoded\r\n");
}

Answer BackendTest::Post(std::string_view script, const Json& fields) const {
    // Fields override envelope entries of the same name, for this request alone.
    Json packet = envelope;
    packet.update(fields);
    return Http(
        "POST", server->Urls().at("game_server") + std::string(script),
        fmt::format(
            "--edge\r\nContent-Disposition: form-data; name=\"packet_param\"\r\n\r\n{}\r\n--edge--\r\n",
            packet.dump(2)),
        "Content-Type: multipart/form-data; boundary=\"edge\"\r\n");
}

int BackendTest::Code(std::string_view script, const Json& fields) const {
    return Post(script, fields).Parsed().at("return_code");
}

Json BackendTest::Data(std::string_view script, const Json& fields) const {
    const Json reply = Post(script, fields).Parsed();
    // A refusal is recorded here with its script and reply; if the reply also lacks "return_data",
    // the next line throws.
    EXPECT_EQ(reply.at("return_code"), 0) << script << " " << reply;
    return reply.at("return_data");
}

Json BackendTest::LogIn(Provider provider) {
    const Identity identity = provider == Provider::Device ? Identity{"phone"} : server->SignIn(provider);
    // The names must stand in the order of Provider's numeric values.
    envelope["provider"] = std::array{"DEVICE", "FACEBOOK", "APPLE"}.at(static_cast<int>(provider));
    envelope["identifier"] = identity.id;
    envelope["access_token"] = identity.token;
    Json data = Data("ma_get_user_auth.php");
    // The token has to be in the envelope while the login request goes out, so it is replaced only
    // after Data has returned.
    if (provider == Provider::Apple) envelope["access_token"] = "";
    return data;
}

Json BackendTest::Win(int level, int score) const {
    Data("ma_game_start.php", {{"gid", std::to_string(level)}});
    return Data("ma_game_end.php",
                {{"gid", std::to_string(level)}, {"result", "success"}, {"score", std::to_string(score)}});
}

}  // namespace glacet::standin
