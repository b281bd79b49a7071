/*
 * Runs a libmicrohttpd daemon that collects each request in pieces and answers it once it is
 * whole. An Exchange for each connection holds the request and the reply: OnTarget creates it,
 * OnData fills it and sends the answer, and OnConnection removes it. The callbacks share the
 * daemon's one internal thread, so the exchanges need no lock, but a slow handler holds up all
 * other requests. Replies close their connection, so an Exchange serves a single request.
 */
#include "standin/backend/http/HttpServer.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <unordered_map>

#include <arpa/inet.h>
#include <microhttpd.h>

#include "standin/backend/http/Form.h"

namespace glacet::standin::backend {
namespace {

constexpr std::size_t kLargestBody = 256 * 1024;
constexpr std::size_t kBlockSize = 32 * 1024;
constexpr unsigned kIdleSeconds = 30;

MHD_Result AddHeader(void* headers, MHD_ValueKind, const char* name, const char* value) {
    std::string key(name);
    // Header names may come in any case, and lookups such as "content-type" expect lower case. The
    // cast is needed because tolower is undefined for negative characters.
    for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    static_cast<Request::Fields*>(headers)->emplace(std::move(key), value ? value : "");
    return MHD_YES;
}

// Breaks a reply off midway. The response announces the full size, but this ends with an error at
// half of it: a body of 101 bytes is announced as 101 and stops after 50. A body of one byte or
// none fails at once.
ssize_t ReadFirstHalf(void* reply, std::uint64_t position, char* buffer, std::size_t room) {
    const std::string& body = static_cast<const Reply*>(reply)->body;
    const std::size_t half = body.size() / 2;
    if (position >= half) return MHD_CONTENT_READER_END_WITH_ERROR;
    return static_cast<ssize_t>(body.copy(buffer, std::min(room, half - position), position));
}

/// `reply` must live as long as the connection.
MHD_Result Send(MHD_Connection* connection, Reply& reply) {
    // Returning MHD_NO makes the library close the connection without an answer.
    if (reply.delivery == Reply::Delivery::Dropped) return MHD_NO;
    const std::size_t size = reply.body.size();
    // Queuing the response takes a reference of its own, so the pointer can release this one on
    // return. The body is not copied in either case, which is why the reply has to stay in the
    // Exchange.
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> response(
        reply.delivery == Reply::Delivery::Cut
            ? MHD_create_response_from_callback(size, kBlockSize, ReadFirstHalf, &reply, nullptr)
            : MHD_create_response_from_buffer(size, reply.body.data(), MHD_RESPMEM_PERSISTENT),
        MHD_destroy_response);
    if (!response) return MHD_NO;
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    // A client silently repeats a request that is dropped on a reused connection, which would hide faults.
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONNECTION, "close");
    return MHD_queue_response(connection, static_cast<unsigned>(reply.status), response.get());
}

}  // namespace

struct HttpServer::Daemon {
    struct Exchange {
        Request request;
        Reply reply;
        bool headersSeen = false;
    };

    Handler handler;
    // The library holds pointers to these entries between calls. An unordered_map keeps its
    // elements in place when it grows, so the pointers stay valid.
    std::unordered_map<MHD_Connection*, Exchange> exchanges;
    // This must stay the last member. It is destroyed first, which stops the thread while the
    // handler and the exchanges that its callbacks use still exist.
    std::unique_ptr<MHD_Daemon, decltype(&MHD_stop_daemon)> running{nullptr, MHD_stop_daemon};

    // Keeps the query in its raw form, since the path that OnData gets comes without it. The
    // pointer returned here arrives there as `*state`.
    static void* OnTarget(void* self, const char* target, MHD_Connection* connection) {
        Exchange& exchange = static_cast<Daemon*>(self)->exchanges[connection];
        const std::string_view text = target ? target : "";
        if (const std::size_t mark = text.find('?'); mark != std::string_view::npos) {
            exchange.request.query = text.substr(mark + 1);
        }
        return &exchange;
    }

    static MHD_Result OnData(void* self, MHD_Connection* connection, const char* path, const char* method,
                             const char*, const char* data, std::size_t* size, void** state) {
        Exchange& exchange = *static_cast<Exchange*>(*state);
        Request& request = exchange.request;
        // The first call brings only the headers. Then come calls with data, and a last one with a
        // size of zero once the body is complete.
        if (!std::exchange(exchange.headersSeen, true)) return MHD_YES;
        if (*size > 0) {
            if (request.body.size() + *size > kLargestBody) return MHD_NO;
            // Setting the size to zero tells the library that all the data was taken.
            request.body.append(data, std::exchange(*size, 0));
            return MHD_YES;
        }
        request.method = method;
        request.path = path;
        // The headers must be in place before the fields are decoded, because the content type
        // tells how to read the body.
        MHD_get_connection_values(connection, MHD_HEADER_KIND, AddHeader, &request.headers);
        request.fields = DecodeFields(request);
        exchange.reply = static_cast<Daemon*>(self)->handler(std::move(request));
        return Send(connection, exchange.reply);
    }

    static void OnConnection(void* self, MHD_Connection* connection, void**,
                             MHD_ConnectionNotificationCode event) {
        if (event == MHD_CONNECTION_NOTIFY_CLOSED) static_cast<Daemon*>(self)->exchanges.erase(connection);
    }
};

HttpServer::HttpServer(Handler handler) : _daemon(std::make_unique<Daemon>()) {
    // The handler is set before the daemon starts, as a request may arrive at once.
    _daemon->handler = std::move(handler);
    // The port stays zero, which lets the system pick a free one. Port reads back which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Daemon* self = _daemon.get();
    // clang-format off
    _daemon->running.reset(MHD_start_daemon(
        MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, Daemon::OnData, self,
        MHD_OPTION_SOCK_ADDR, &address,
        MHD_OPTION_URI_LOG_CALLBACK, Daemon::OnTarget, self,
        MHD_OPTION_NOTIFY_CONNECTION, Daemon::OnConnection, self,
        MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
        MHD_OPTION_END));
    // clang-format on
    if (!_daemon->running) throw std::runtime_error("The stand-in backend cannot listen on loopback");
}

// Defined here because the unique_ptr needs the complete Daemon to destroy it, and the header only
// declares that type.
HttpServer::~HttpServer() = default;

int HttpServer::Port() const {
    return MHD_get_daemon_info(_daemon->running.get(), MHD_DAEMON_INFO_BIND_PORT)->port;
}

}  // namespace glacet::standin::backend
