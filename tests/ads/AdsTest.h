/// What the advertising tests share: a record of a show's answers, and the whole app with a player logged in.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ads/IAdvertisementManager.h"
#include "ads/offers/AdsDataMgr.h"
#include "platform/inject/Container.h"
#include "support/JourneyTest.h"

namespace glacet {

using Ombrix::Ads::AdType;

struct Answers final : Owner {
    using Answer = std::tuple<bool, bool, AdType>;

    Ombrix::Ads::ResultCallback Callback() {
        return {this, [this](bool success, bool canceled, AdType type) {
                    all.emplace_back(success, canceled, type);
                }};
    }

    std::vector<Answer> all;
};

/// Matches the answers of a show that was answered once, and so.
inline auto Only(bool success, bool canceled, AdType type) {
    return testing::ElementsAre(Answers::Answer{success, canceled, type});
}

/// The events that the analytics endpoint has accepted, each as its name and its parameters.
inline std::vector<std::string> AcceptedAnalyticsEvents() {
    std::vector<std::string> events;
    for (const standin::Request& request : Inject<standin::Backend>().Journal()) {
        const Json event = ParseJson(request.body).value_or(Json());
        if (!event.contains("ev_name") || request.status / 100 != 2) continue;
        std::string line = JsonString(event, "ev_name");
        for (const Json& param : JsonArray(event, "params")) {
            const Json& number = param.at("numeric_value");
            line += fmt::format(
                " {}={}", JsonString(param, "key"),
                number.is_null() ? param.at("string_value").dump() : fmt::to_string(number.get<double>()));
        }
        events.push_back(line);
    }
    return events;
}

class AdsTest : public JourneyTest {
protected:
    /// Ends in the lobby, with the catalogue read and the advertisements loaded.
    void LogIn(std::string_view options = {}, std::string_view login = "guest") {
        Launch(options);
        ASSERT_TRUE(Drive(fmt::format("# include: common/{}\nwait 1", login)));
        if (StateAt("/ui").back() == "InfiniteLifeNotice") {
            ASSERT_TRUE(Drive("# include: common/life-notice\nwait 1"));
        }
    }

    /// The same for a player whom the server's rules spare nothing. No interstitial is a house promotion.
    void LogInVeteran(std::string_view options = {}) {
        LogIn(
            fmt::format("--set standin.backend.start_level=12 --set standin.backend.promotion=none "
                        "--set standin.backend.banner_level=1 --set standin.backend.rectangle_level=1 "
                        "--set standin.backend.interstitial_level=1 {}",
                        options));
    }

    static IAdvertisementManager& Facade() { return Inject<IAdvertisementManager>(); }
    static OmbrixAds::AdsDataMgr& Catalogue() { return *OmbrixAds::AdsDataMgr::Instance(); }
    static void RunFor(double seconds) { Runtime::Current().RunFor(seconds); }
    static void AddFault(const std::string& words) { ASSERT_EQ(Backend().AddFault(words), std::nullopt); }

    static std::vector<std::string> AcceptedEvents() { return AcceptedAnalyticsEvents(); }
};

}  // namespace glacet
