/// The texts that are built into the app. A resource is named by its path under `assets/data` without the
/// extension, which is .json, .xml or .txt: "Data/TutorialData".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace glacet::Resources {

/// A load that goes on by itself, a piece every frame.
struct Request {
    bool isDone = false;
    /// From 0 to 1.
    float progress = 0;
    /// Once done: the text, or nothing when there is no such resource.
    std::optional<std::string> text;
};

std::optional<std::string> LoadText(std::string_view name);
/// Never done before the next frame.
std::shared_ptr<const Request> LoadTextAsync(std::string_view name);

}  // namespace glacet::Resources
