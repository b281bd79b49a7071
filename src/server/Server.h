/// Sets the game-server client and the accounts up in the current runtime. Their managers are objects of
/// `Prefabs/Core/AppServices`; the vendors' services must be bound before those start.
#pragma once

namespace glacet {

void RegisterServerComponents();
void InstallServer();

}  // namespace glacet
