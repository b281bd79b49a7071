/// Binds a stand-in to the interface of each vendor SDK. The backend has to be bound already.
#pragma once

namespace glacet {
class Container;
}

namespace glacet::standin {

void InstallServices(Container& container);

}  // namespace glacet::standin
