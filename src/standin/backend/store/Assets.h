/// The files that the servers hand out: catalogues, read when first needed and then kept, and media.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "standin/backend/http/Wire.h"

namespace glacet::standin::backend {

class Assets {
public:
    /// Without `levelsFile` the levels are those in the folder.
    Assets(std::filesystem::path folder, const std::filesystem::path& levelsFile)
        : _folder(std::move(folder)),
          _levelsFile(levelsFile.empty() ? _folder / "levels/game.json" : levelsFile) {}

    /// A catalogue's records by their ids; "game" is that of the levels. A missing file is an empty one.
    const Json& Table(const std::string& name);
    /// One record, or null.
    const Json& Find(const std::string& table, std::int64_t id);
    std::int64_t LastLevel();

    /// The bytes of a picture or video. Nothing for a name that is not a plain one of ours.
    std::optional<std::string> Media(std::string_view name) const;

private:
    std::filesystem::path _folder;
    std::filesystem::path _levelsFile;
    std::map<std::string, Json> _tables;
};

}  // namespace glacet::standin::backend
