/// What the app may ask of the machine that it runs on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"

namespace glacet::Device {

TargetPlatform Platform();
/// Made on the first run and kept in the data folder.
std::string UniqueIdentifier();
std::string Model();
/// "Handheld", "Desktop" or "Unknown", by the system that the game was built for.
std::string_view Type();
std::string OperatingSystem();
/// Such as "en-US".
std::string Locale();
/// Local time minus UTC.
int UtcOffsetSeconds();

/// From the settings `app.version` and `app.identifier`.
std::string AppVersion();
std::string AppIdentifier();

void SetClipboard(std::string text);
std::string Clipboard();

/// Opens a web or store address in the system's browser; refuses any other. Without a window it is only
/// noted.
bool OpenUrl(std::string_view url);
const std::vector<std::string>& OpenedUrls();

}  // namespace glacet::Device
