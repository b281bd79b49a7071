/// How a script of the game server says no: it throws, and nothing that it did is kept.
#pragma once

#include <stdexcept>

namespace glacet::standin::backend {

/// The game server's "return_code".
enum class Code {
    Ok = 0,
    BadRequest = 1,
    NotLoggedIn = 2,
    LoginRejected = 1004,
    NotInCatalogue = 1101,
    Locked = 1102,
    NotPlaying = 1103,
    TooSoon = 1104,
    TooFewCoins = 1201,
    TooFewGems = 1202,
    TooFewItems = 1203,
    TooFewKeys = 1204,
    BadReceipt = 1301,
    NoRecipients = 1401,
    AlreadyUploaded = 2001,
    PendingDeletion = 3001,
};

/// Thrown by a rule that a request breaks. Whatever the request has changed so far is undone.
struct Refusal : std::runtime_error {
    Refusal(Code refusedWith, const char* message) : std::runtime_error(message), code(refusedWith) {}
    Code code;
};

inline void Require(bool condition, Code code, const char* message) {
    if (!condition) throw Refusal(code, message);
}

}  // namespace glacet::standin::backend
