/// What a server answers, and whether the answer reaches the client whole.
#pragma once

#include <string>

#include "standin/backend/http/Wire.h"

namespace glacet::standin::backend {

namespace status {
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kTooManyRequests = 429;
constexpr int kServerError = 500;
}  // namespace status

/// What a server answers, and how much of it reaches the client.
struct Reply {
    enum class Delivery { Whole, Cut, Dropped };

    int status = status::kOk;
    std::string contentType = "application/json";
    std::string body;
    Delivery delivery = Delivery::Whole;

    static Reply Of(const Json& json, int status = status::kOk) {
        return {.status = status, .body = Dump(json)};
    }
    static Reply Error(int status, std::string_view message) {
        return Of({{"status", "error"}, {"error", message}}, status);
    }
    static Reply Accepted() { return Of({{"status", "ok"}}); }
};

}  // namespace glacet::standin::backend
