/// A loopback server that answers each request with exactly the bytes that a test gives it, however wrong,
/// and then hangs up.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace glacet {

class RawServer {
public:
    /// Runs on the server's thread, with the whole request: its first line, headers and body.
    using Script = std::function<std::string(const std::string& request)>;

    explicit RawServer(Script script);
    ~RawServer();

    /// A well-formed reply. Each of `headers` ends in "\r\n".
    static std::string Reply(int status, std::string_view body, std::string_view headers = {});

    [[nodiscard]] std::string Url(std::string_view path = "/") const;
    [[nodiscard]] std::vector<std::string> Requests() const;

private:
    void Serve();

    Script _script;
    int _listener;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace glacet
