#include "platform/core/Lifetime.h"

#include <memory>
#include <new>

namespace glacet {
namespace {

// AddressSanitizer holds freed memory back to catch late uses, and a pool would hand such a token straight to
// the next owner; so sanitized builds free every token.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecyclesTokens = false;
#else
constexpr bool kRecyclesTokens = true;
#endif

/// Freed tokens, for the next owner. A thread keeps its own, no more than the most that it had alive at once.
class TokenPool {
public:
    constexpr TokenPool() = default;
    TokenPool(const TokenPool&) = delete;
    ~TokenPool() {
        while (_free) ::operator delete(std::exchange(_free, _free->next));
        isGone = true;
    }

    static bool IsOpen() { return kRecyclesTokens && !isGone; }

    void* Take(std::size_t size) { return _free ? std::exchange(_free, _free->next) : ::operator new(size); }
    void Give(void* memory) noexcept { _free = new (memory) FreeToken{_free}; }

private:
    struct FreeToken {
        FreeToken* next;
    };

    FreeToken* _free = nullptr;
    /// Tokens freed after the thread's pool is gone go back to the heap.
    static thread_local inline bool isGone = false;
};

thread_local TokenPool tokenPool;

}  // namespace

void* Lifetime::Token::operator new(std::size_t size) {
    return TokenPool::IsOpen() ? tokenPool.Take(size) : ::operator new(size);
}

void Lifetime::Token::operator delete(void* token) noexcept {
    if (TokenPool::IsOpen()) {
        tokenPool.Give(token);
    } else {
        ::operator delete(token);
    }
}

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
    EndLifetime();
    _lifetime = std::move(next);
}

}  // namespace glacet
