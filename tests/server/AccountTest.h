/// The whole app against the stand-in backend, with the short cuts that the tests of accounts share.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/app/CoreServices.h"
#include "framework/ui/UiMgr.h"
#include "server/player/DataMgr.h"
#include "support/JourneyTest.h"

namespace glacet {

class AccountTest : public JourneyTest {
protected:
    /// `login` is guest, facebook or apple.
    [[nodiscard]] static testing::AssertionResult LogIn(std::string_view login) {
        return Drive(fmt::format("# include: common/{}", login));
    }

    template <class Popup>
    static void Open(UiType type, UiArgument param = {}) {
        CoreServices::Ui()->OpenPopup<Popup>(type, std::move(param));
    }

    static DataMgr& Data() { return *CoreServices::Data(); }

    static std::size_t RequestsTo(std::string_view script) { return Backend().Journal(script).size(); }
    /// The last packet that the script was sent.
    static Json PacketTo(std::string_view script) {
        const auto requests = Backend().Journal(script);
        return requests.empty() ? Json() : ParseJson(requests.back().Field("packet_param")).value();
    }

    /// The next request to the script gets this reply.
    static void AnswerOnce(std::string script, std::string body) {
        Backend().AddFault({.path = std::move(script),
                            .kind = standin::Fault::Kind::Body,
                            .times = 1,
                            .body = std::move(body)});
    }
    static void AddFault(const std::string& words) { ASSERT_EQ(Backend().AddFault(words), std::nullopt); }
};

}  // namespace glacet
