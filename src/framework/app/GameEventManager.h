/// The app's event bus. A record goes, at once and in the order of registration, to the listeners of exactly
/// the type that it is fired as. A listener ends with its owner, so few ever need to unregister.
#pragma once

#include <functional>

#include "platform/reactive/EventTable.h"

namespace glacet {

class IGameEventManager {
public:
    virtual ~IGameEventManager() = default;

    /// Registering the same object and method again keeps one entry, now the last.
    template <class Record, class Listener, MemberFunction Method>
    void RegisterEvent(Listener* listener, Method method) {
        UnregisterEvent<Record>(listener, method);
        Events().Of<Record>().Add(listener, method);
    }

    template <class Record>
    Subscription RegisterEvent(Lifetime owner, std::function<void(const Record&)> callback) {
        if (!callback) return {};
        return Events().Of<Record>().Add(std::move(owner), std::move(callback));
    }

    template <class Record, class Listener, MemberFunction Method>
    void UnregisterEvent(Listener* listener, Method method) {
        Events().Of<Record>().Remove(listener, method);
    }

    template <class Record>
    void Fire(const Record& eventArgs) {
        Events().Of<Record>().Raise(eventArgs);
    }

private:
    virtual EventTable& Events() = 0;
};

class GameEventManager final : public IGameEventManager {
    EventTable& Events() override { return _eventTable; }

    EventTable _eventTable;
};

}  // namespace glacet
