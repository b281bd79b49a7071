/// One `Event` for each type of record: what the event bus and the signal bus are made of.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "platform/reactive/Event.h"

namespace glacet {

class EventTable {
public:
    template <class Record>
    Event<const Record&>& Of() {
        std::shared_ptr<void>& event = _events[typeid(Record)];
        if (!event) event = std::make_shared<Event<const Record&>>();
        return *static_cast<Event<const Record&>*>(event.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> _events;
};

}  // namespace glacet
