#include "app/StandInBackend.h"

#include <fmt/format.h>

#include "app/SettingsFile.h"
#include "app/StartError.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/inject/Container.h"
#include "platform/net/HttpClient.h"
#include "standin/backend/Backend.h"

namespace glacet {
namespace {

standin::BackendOptions ReadOptions(const Settings& settings) {
    const RuntimeOptions& runtime = Runtime::Current().Options();
    standin::BackendOptions options{
        .dataFolder = runtime.dataDir,
        .assetsFolder = runtime.assetsDir,
        .seed = runtime.seed,
        .now = [&clock = Clock::Current()] { return clock.UnixSeconds(); },
        .analyticsKey = settings.String("analytics.api_key"),
        .promotionKeys = {settings.String("cross_promotion.android_key"),
                          settings.String("cross_promotion.ios_key"),
                          settings.String("cross_promotion.sample_android_key"),
                          settings.String("cross_promotion.sample_ios_key")},
        .playersAreElsewhere = !settings.String("game_server").empty(),
    };
    for (const auto& [key, value] : settings.All()) {
        if (!key.starts_with(kBackendSettingPrefix)) continue;
        if (const auto mistake = options.Set(key.substr(kBackendSettingPrefix.size()), value)) {
            throw StartError(fmt::format("the setting {} is wrong: {}", key, *mistake));
        }
    }
    return options;
}

std::shared_ptr<standin::Backend> Start(standin::BackendOptions options) {
    try {
        return std::make_shared<standin::Backend>(std::move(options));
    } catch (const std::runtime_error& failure) {
        throw StartError(fmt::format("the stand-in servers cannot start: {}", failure.what()));
    }
}

/// The stand-in's account is never offered to a server that somebody has named.
void ServeProtocolTest(standin::Backend& backend, Settings& settings) {
    if (!settings.String("protocol_test.server").empty()) return;
    settings.Set("protocol_test.server", backend.Urls().at("game_server"));
    if (!settings.String("protocol_test.apple_user_id").empty()) return;
    const standin::Identity account = backend.SignIn(standin::Provider::Apple);
    settings.Set("protocol_test.apple_user_id", account.id);
    settings.Set("protocol_test.apple_identity_token", account.token);
}

/// A slow network for every server, named or not: a share of the replies comes late, in game time where the
/// clock is virtual, and each kind of request times out after its own patience. The replies to the requests
/// of "held" ("TEXT SECONDS;...") whose URL holds TEXT all come that late.
void DelayReplies(const Settings& settings) {
    const float share = settings.Float("standin.network.delay_share");
    const int longest = settings.Int("standin.network.longest_delay");
    if (share < 0 || share > 1) throw StartError("the setting standin.network.delay_share is from 0 to 1");
    if (longest < 0) throw StartError("the setting standin.network.longest_delay cannot be negative");
    if (share > 0)
        HttpClient::Current().HoldShareOfReplies(share, longest, Runtime::Current().Options().seed);

    for (const std::string& held : Split(settings.String("standin.network.held"), ';')) {
        if (Trim(held).empty()) continue;
        const std::vector<std::string> words = SplitWords(held);
        const std::optional<float> seconds = words.size() == 2 ? ParseFloat(words[1]) : std::nullopt;
        if (!seconds || *seconds < 0) throw StartError("the setting standin.network.held is wrong: " + held);
        HttpClient::Current().HoldReplies(words[0], *seconds);
    }
}

}  // namespace

void StartStandInBackend(Container& container) {
    Settings& settings = Settings::Current();
    // It runs even when every server is a real one, for the stand-in services sign in and buy through it.
    standin::Backend& backend = container.BindOwned(Start(ReadOptions(settings)));

    for (const std::string& fault : Split(settings.String("standin.faults"), ';')) {
        if (Trim(fault).empty()) continue;
        if (const auto mistake = backend.AddFault(fault)) {
            throw StartError(fmt::format("the setting standin.faults is wrong: {}", *mistake));
        }
    }
    for (const auto& [key, url] : backend.Urls()) {
        if (settings.String(key).empty()) settings.Set(key, url);
    }
    ServeProtocolTest(backend, settings);
    DelayReplies(settings);
}

}  // namespace glacet
