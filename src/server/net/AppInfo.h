/// The game server's address, and the app's version in the forms that the server and the player see.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace glacet {

class AppInfo final : public Component {
public:
    /// The setting `game_server`, ending in "/".
    static std::string LiveServerUrl();
    static std::string ServerUrl() { return LiveServerUrl(); }

    /// "2140" for the version "2.1.4".
    const std::string& InAppVersion();
    static std::string InAppVersionTxt();
    /// The label of the title screen and the settings.
    static std::string GetVersionTxt();

    /// Sends the ad-reward client to its development server.
    bool IsDebugMode = false;

private:
    std::string _inAppVersion;
};

}  // namespace glacet
