/// The board's way onto the app's event bus. An engine that runs alone has no bus, and nobody to tell.
#pragma once

#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"

namespace glacet {

template <class Record>
void FireGameEvent(const Record& record) {
    if (auto* bus = Container::Current().TryResolve<IGameEventManager>()) bus->Fire(record);
}

}  // namespace glacet
