/// Starts the stand-in servers inside this process.
#pragma once

namespace glacet {

class Container;

/// The container owns the backend, as `standin::Backend`, and every server setting that is empty now names
/// it. Throws `StartError` when it cannot start, or for a wrong `standin.backend.*` or `standin.faults`
/// setting.
void StartStandInBackend(Container& container);

}  // namespace glacet
