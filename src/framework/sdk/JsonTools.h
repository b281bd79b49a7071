/// Records to and from JSON files, through their `to_json` and `from_json`. A file is `path/fileName.json`,
/// or `fileName.json` when the path is empty. A file that cannot be written, read or understood throws.
#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>

#include "platform/storage/Json.h"

namespace glacet::OmbrixSDK::JsonTools {

namespace detail {
void Save(const Json& document, std::string_view path, std::string_view fileName);
Json Load(std::string_view path, std::string_view fileName);
std::optional<Json> LoadResource(const std::type_info& type, std::string_view folderName,
                                 std::string_view fileName);
}  // namespace detail

/// Writes UTF-8 with a byte-order mark.
template <class T>
void SaveToJson(const T& object, std::string_view path, std::string_view fileName) {
    detail::Save(Json(object), path, fileName);
}

template <class T>
T LoadFromJson(std::string_view path, std::string_view fileName) {
    return detail::Load(path, fileName).get<T>();
}

/// From `assets/data/<folderName>/`. Gives nothing when there is no such file.
template <class T>
std::optional<T> LoadFromJson_ByResources(std::string_view folderName, std::string_view fileName) {
    const auto document = detail::LoadResource(typeid(T), folderName, fileName);
    if (!document) return std::nullopt;
    return document->template get<T>();
}

}  // namespace glacet::OmbrixSDK::JsonTools
