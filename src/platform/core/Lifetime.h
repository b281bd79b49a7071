/// Who is still alive. Any callback may destroy anything, so nothing here is taken on trust:
///
/// - an `Owner` is something that can die, and whose callbacks die with it;
/// - a `Lifetime` asks whether an owner is alive. Whatever stores a callback takes one, and `this` converts;
/// - a `Handle` is a pointer to an owner that reads as null once the owner is dead.
///
/// All of it belongs to the main thread.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <utility>

namespace glacet {

class Owner;

class Lifetime {
public:
    /// A lifetime that is already over.
    Lifetime() = default;
    Lifetime(const Owner& owner);
    Lifetime(const Owner* owner);
    Lifetime(const Lifetime& other) : Lifetime(other._token) {}
    Lifetime(Lifetime&& other) noexcept : _token(std::exchange(other._token, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_token, other._token);
        return *this;
    }
    ~Lifetime() {
        if (_token) Release();
    }

    [[nodiscard]] bool IsAlive() const;

private:
    friend class Owner;
    struct Token;

    explicit Lifetime(Token* token);
    void Release();

    Token* _token = nullptr;
};

/// Counted by hand: std::shared_ptr would pay for atomics on every callback of the game.
struct Lifetime::Token final {
    int references = 0;
    bool alive = true;
    bool nested = false;
    Lifetime outer;
};

inline Lifetime::Lifetime(Token* token) : _token(token) {
    if (_token) ++_token->references;
}

// A loop rather than a call for each outer lifetime, so that it inlines: it is asked on every callback.
inline bool Lifetime::IsAlive() const {
    for (const Token* token = _token; token && token->alive; token = token->outer._token) {
        if (!token->nested) return true;
    }
    return false;
}

class Owner {
public:
    Owner();
    /// An owner that also dies when `outer` does, as a piece does with its level.
    explicit Owner(Lifetime outer);
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    [[nodiscard]] bool IsAlive() const { return _lifetime.IsAlive(); }

protected:
    ~Owner() { EndLifetime(); }

    /// Cancels the owner's callbacks and nulls its handles ahead of its destructor.
    void EndLifetime() { _lifetime._token->alive = false; }
    /// Cancels them, and lives on to own new ones.
    void RestartLifetime();

private:
    friend class Lifetime;
    Lifetime _lifetime;
};

inline Lifetime::Lifetime(const Owner& owner) : Lifetime(owner._lifetime) {}
inline Lifetime::Lifetime(const Owner* owner) : Lifetime(owner ? owner->_lifetime._token : nullptr) {}

/// An owner kept as a member, for callbacks that are cancelled as a group.
class Scope final : public Owner {
public:
    using Owner::Owner;

    void End() { EndLifetime(); }
    void Restart() { RestartLifetime(); }
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* object) : _object(object), _lifetime(static_cast<const Owner*>(object)) {}

    [[nodiscard]] T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        assert(Get());
        return Get();
    }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

}  // namespace glacet
