#include "app/App.h"

#include <algorithm>

#include <fmt/format.h>
#include <malloc.h>

#include "ads/Ads.h"
#include "app/StandInBackend.h"
#include "app/StartError.h"
#include "board/Board.h"
#include "crosspromo/CrossPromotionComponents.h"
#include "devtools/DevTools.h"
#include "framework/app/Framework.h"
#include "framework/app/states/StateMgr.h"
#include "platform/anim/Routine.h"
#include "platform/core/Log.h"
#include "platform/inject/Container.h"
#include "platform/net/HttpSession.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/Files.h"
#include "platform/ui/PlatformComponents.h"
#include "screens/Screens.h"
#include "server/Server.h"
#include "standin/services/Services.h"

namespace glacet {
namespace {

constexpr int kWrongUsage = 2;

constexpr const char* kFirstScene = "FirstScene";

/// Where virtual time stood when the last run ended, so that it never runs backwards for what was stored.
constexpr const char* kVirtualClockFile = "virtual-clock.txt";

RuntimeOptions Prepare(RuntimeOptions options) {
    // Pictures of a megabyte or more come and go all the time. By default, the allocator would move them into
    // its heap once the first has been freed, where they leave holes that are never given back.
    constexpr int kMmapThreshold = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    if (options.virtualStart) {
        constexpr std::int64_t kYear3000 = 32'503'680'000;
        const std::string stored = Files::ReadText(options.dataDir / kVirtualClockFile).value_or("");
        const std::int64_t resumed =
            std::clamp(ParseInt64(stored).value_or(0), *options.virtualStart, kYear3000);
        options.virtualStart = resumed + options.settings.Int("clock.skip_seconds");
    }
    return options;
}

/// Loading a scene, and answering the requests that it sends at once, leaves freed memory among the blocks
/// that stay, which the allocator keeps unless told. Once the scene has settled, its free pages go back to
/// the system.
void GiveBackFreedMemoryAfterEachScene() {
    constexpr double kSettlingSeconds = 2;
    StateMgr* states = StateMgr::Instance();
    states->OnChange.Add(
        states, [states](State) { After(states, RealSeconds(kSettlingSeconds), [] { malloc_trim(0); }); });
}

}  // namespace

void RegisterAllComponents() {
    RegisterPlatformComponents();
    RegisterFrameworkComponents();
    RegisterBoardComponents();
    RegisterServerComponents();
    RegisterAdsComponents();
    RegisterCrossPromotionComponents();
    RegisterScreenComponents();
    RegisterDevToolsComponents();
}

void InstallServices(Container& container) {
    standin::InstallServices(container);
    InstallFramework();
    InstallServer();
    InstallAds(container);
    InstallScreens();
}

App::App(const AppOptions& options)
    : _dataFolder(options.runtime.dataDir),
      _runtime(Prepare(options.runtime)),
      // So that the first request does not wait while the HTTP module and its TLS library start.
      _httpLoading(HttpSession::LoadAhead()) {
    const std::string scene = options.scene.empty() ? kFirstScene : options.scene;
    if (!Files::IsPlainName(scene) || !TemplateExists("Scenes/" + scene)) {
        throw StartError(fmt::format("there is no scene {}", scene));
    }

    Container& container = Container::Current();
    RegisterAllComponents();
    StartStandInBackend(container);
    InstallServices(container);
    Instantiate("Prefabs/Core/AppServices");
    container.Start();
    GiveBackFreedMemoryAfterEachScene();
    // On the first frame, so that a window is open by then and a test has had its say.
    Scene::Current().LoadAsync(scene);
}

App::~App() {
    if (!_runtime.IsHeadless()) return;
    const std::string now = std::to_string(Clock::Current().UnixSeconds());
    if (!Files::Write(Files::DataDir() / kVirtualClockFile, now)) LogWarning("The time cannot be stored.");
}

int RunApp(int argc, char** argv, RunMode mode, const std::function<int(App&)>& run) {
    try {
        const std::optional<AppOptions> options = ParseOptions({argv + 1, argv + argc}, mode);
        if (!options) return EXIT_SUCCESS;
        App app(*options);
        return run(app);
    } catch (const StartError& error) {
        LogError(error.what());
        return kWrongUsage;
    }
}

}  // namespace glacet
