/*
 * Keeps an event's handlers in a shared list that is copied before a change if a snapshot still
 * holds it. The copies share the handlers themselves, so ending one through its subscription
 * reaches a raise already under way.
 */
#include "platform/reactive/Event.h"

#include <algorithm>

namespace glacet {
namespace detail {

void HandlerList::Add(std::shared_ptr<Handler> handler) {
    Handlers& handlers = Edit();
    // Handlers of dead owners are cleared out only here, so they may linger until the next
    // addition.
    std::erase_if(handlers, [](const auto& other) { return !other->owner.IsAlive(); });
    handlers.push_back(std::move(handler));
}

void HandlerList::RemoveLast(const HandlerKey& key) {
    if (!_handlers) return;
    Handlers& handlers = Edit();
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
        return handler->key == key && handler->owner.IsAlive();
    });
    // Turns the reverse iterator into a forward one to the same entry: of A, B, A, the second A
    // goes.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

bool HandlerList::HasLiveHandler() const {
    return _handlers &&
           std::ranges::any_of(*_handlers, [](const auto& handler) { return handler->owner.IsAlive(); });
}

HandlerList::Handlers& HandlerList::Edit() {
    if (!_handlers) {
        _handlers = std::make_shared<Handlers>();
    } else if (_handlers.use_count() > 1) {
        _handlers = std::make_shared<Handlers>(*_handlers);
    }
    return *_handlers;
}

}  // namespace detail

void Subscription::Dispose() {
    if (const auto handler = _handler.lock()) handler->owner = {};
}

}  // namespace glacet
