/*
 * Counts the references to a heap token by hand and frees it with the last one.
 */
#include "platform/core/Lifetime.h"

#include <memory>

namespace glacet {

void Lifetime::Release() {
    if (--_token->references == 0) std::default_delete<Token>()(_token);
}

Owner::Owner() : _lifetime(std::make_unique<Lifetime::Token>().release()) {}

Owner::Owner(Lifetime outer) : Owner() {
    _lifetime._token->nested = true;
    _lifetime._token->outer = std::move(outer);
}

void Owner::RestartLifetime() {
    Lifetime next(std::make_unique<Lifetime::Token>().release());
    next._token->nested = _lifetime._token->nested;
    next._token->outer = _lifetime._token->outer;
    // Must precede the assignment: after it, this would kill the new token and leave lifetimes
    // copied earlier alive.
    EndLifetime();
    _lifetime = std::move(next);
}

}  // namespace glacet
