/*
 * Moves JSON documents between memory and storage for the typed templates of the header. `Save`
 * and `Load` work on files and share `FileOf` for the name, while `LoadResource` reads the app's
 * resources. Both readers go through `Parse`, so malformed text throws in the same way.
 */
#include "framework/sdk/JsonTools.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/sdk/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

namespace glacet::OmbrixSDK::JsonTools::detail {
namespace {

// "a" with an empty path gives "a.json", not "/a.json", which would point at the root.
std::string FileOf(std::string_view path, std::string_view fileName) {
    return path.empty() ? fmt::format("{}.json", fileName) : fmt::format("{}/{}.json", path, fileName);
}

Json Parse(std::string_view text, const std::string& source) {
    std::optional<Json> document = ParseJson(text);
    if (!document) throw std::runtime_error(source + " is not JSON");
    return std::move(*document);
}

}  // namespace

void Save(const Json& document, std::string_view path, std::string_view fileName) {
    const std::string file = FileOf(path, fileName);
    if (!Files::Write(file, std::string(kByteOrderMark) + DumpJson(document))) {
        throw std::runtime_error(file + " cannot be written");
    }
}

Json Load(std::string_view path, std::string_view fileName) {
    const std::string file = FileOf(path, fileName);
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) throw std::runtime_error(file + " cannot be read");
    return Parse(*text, file);
}

std::optional<Json> LoadResource(const std::type_info& type, std::string_view folderName,
                                 std::string_view fileName) {
    Log::Info("LoadFromJson_ByAsset : {}", TypeName(type));
    const std::string name = fmt::format("{}/{}", folderName, fileName);
    // Only a missing resource gives nothing: one that exists but is malformed throws out of
    // `Parse`.
    if (const auto text = Resources::LoadText(name)) return Parse(*text, name);
    Log::Info("Can't find {}.json", fileName);
    return std::nullopt;
}

}  // namespace glacet::OmbrixSDK::JsonTools::detail
