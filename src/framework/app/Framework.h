/// Sets the framework up in the current runtime.
#pragma once

namespace glacet {

void RegisterFrameworkComponents();
void InstallFramework();

/// All that the board and single screens stand on, without server, advertising or start-up: registers the
/// engine's and the framework's components, installs the framework and makes its managers.
void StartFrameworkAlone();

}  // namespace glacet
