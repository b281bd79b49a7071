/// The whole app, put together: a runtime, every folder's components and bindings, the stand-ins and the
/// first scene. Whoever makes it runs its frames, in a window or under the driver.
#pragma once

#include <functional>
#include <future>

#include "app/DataFolderLock.h"
#include "app/Options.h"

namespace glacet {

class Container;

/// Makes every folder's components known to the templates.
void RegisterAllComponents();
/// Binds the vendors' stand-ins and every folder's services, but for the stand-in servers, which
/// `StartStandInBackend` adds.
void InstallServices(Container& container);

class App {
public:
    /// Throws `StartError`.
    explicit App(const AppOptions& options);
    ~App();

    [[nodiscard]] Runtime& GetRuntime() { return _runtime; }

private:
    /// Taken before anything in the folder is opened, and let go after all is closed.
    DataFolderLock _dataFolder;
    Runtime _runtime;
    /// Waited for as the app ends, also when it fails to start.
    std::future<void> _httpLoading;
};

/// The body of a program's `main`: gives what `run` returns, or says on one line what is wrong with the
/// options or settings and gives 2.
int RunApp(int argc, char** argv, RunMode mode, const std::function<int(App&)>& run);

}  // namespace glacet
