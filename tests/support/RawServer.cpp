/*
 * Listens on a loopback port and serves one connection at a time on a thread of its own. Each
 * request is read whole, recorded under the mutex, passed to the script and answered with the
 * script's bytes, and then the connection is closed. The destructor ends the accept loop and joins
 * the thread.
 */
#include "support/RawServer.h"

#include <array>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace glacet {
namespace {

bool IsWhole(const std::string& request) {
    constexpr std::string_view kBlankLine = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    const size_t headEnd = request.find(kBlankLine);
    if (headEnd == std::string::npos) return false;
    const size_t length = request.find(kLength);
    // A missing header gives npos, the largest size_t, so the body counts as empty, as it does
    // when the words occur only in the body. With the head ending at 40 and a length of 5, the
    // request is whole at 40 + 4 + 5 = 49 bytes.
    const size_t bodySize = length < headEnd ? std::stoul(request.substr(length + kLength.size())) : 0;
    return request.size() >= headEnd + kBlankLine.size() + bodySize;
}

std::string ReadRequest(int connection) {
    std::string request;
    std::array<char, 4096> buffer{};
    while (!IsWhole(request)) {
        const ssize_t size = recv(connection, buffer.data(), buffer.size(), 0);
        // Zero means that the client closed its side, and a negative size is an error. What has
        // arrived by then is still recorded and answered.
        if (size <= 0) break;
        request.append(buffer.data(), size);
    }
    return request;
}

}  // namespace

RawServer::RawServer(Script script)
    : _script(std::move(script)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one, and getsockname then reads it back for
    // Url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) ||
        getsockname(_listener, generic, &size)) {
        Fatal("Cannot listen on loopback.");
    }
    _port = ntohs(address.sin_port);
    // Started last, when the socket is already listening and the other members are ready for
    // Serve.
    _thread = std::thread(&RawServer::Serve, this);
}

RawServer::~RawServer() {
    // Makes the blocked accept return an error, which ends the loop. The descriptor is closed only
    // after the join, so its number cannot be reused while the thread still needs it.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string RawServer::Reply(int status, std::string_view body, std::string_view headers) {
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                       body.size(), headers, body);
}

std::string RawServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<std::string> RawServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void RawServer::Serve() {
    for (int connection = 0; (connection = accept(_listener, nullptr, nullptr)) >= 0; close(connection)) {
        const std::string request = ReadRequest(connection);
        {
            // Recorded before the reply goes out, so a client that has its answer finds its
            // request in the list. The lock is released before the script runs, so a slow script
            // does not block Requests.
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request);
        }
        const std::string reply = _script(request);
        // If the client has already hung up, the flag turns a signal that would end the process
        // into an ordinary error.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}

}  // namespace glacet
