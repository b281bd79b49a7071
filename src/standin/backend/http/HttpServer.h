/// Listens on a free loopback port and hands each whole request to the handler, one at a time, on its
/// own thread. The destructor waits for that thread.
#pragma once

#include <functional>
#include <memory>

#include "standin/backend/Backend.h"
#include "standin/backend/http/Reply.h"

namespace glacet::standin::backend {

class HttpServer {
public:
    using Handler = std::function<Reply(Request)>;

    /// Throws `std::runtime_error` when it cannot listen.
    explicit HttpServer(Handler handler);
    ~HttpServer();

    int Port() const;

private:
    struct Daemon;
    std::unique_ptr<Daemon> _daemon;
};

}  // namespace glacet::standin::backend
