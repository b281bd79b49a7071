/// The framework's bindings in the app-wide container. The server's and the advertising services are bound
/// after these, by installers in their own folders.
#pragma once

namespace glacet {

class Container;

/// The signal bus, the tracking permission, the event bus, the routine runner, and an advertising facade that
/// has nothing to show.
void PersistentInstaller(Container& container);
/// The parts of the state machine.
void StateInstaller(Container& container);
/// The one board engine, made when it is first asked for, and the signal of its items.
void PlaySceneInstaller(Container& container);
void UiContextInstaller(Container& container);

}  // namespace glacet
