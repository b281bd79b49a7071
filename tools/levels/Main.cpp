// glacet-levels FOLDER FILE: writes the records of the folder's level pictures as one catalogue, by level id.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "levels/LevelPicture.h"

namespace {

namespace fs = std::filesystem;
using glacet::levels::PictureError;
using Json = nlohmann::ordered_json;

Json ReadLevelFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    try {
        return glacet::levels::ReadLevelPicture(text.str());
    } catch (const PictureError& error) {
        // Puts the file in front of the line that `ReadLevel` named, as the folder holds many
        // levels.
        throw PictureError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Json ReadCatalogue(const fs::path& folder) {
    // Sorts by number, so level 2 comes before level 10 and the result does not depend on the
    // order in which the folder is listed.
    std::map<int, Json> levels;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".level") continue;
        const Json record = ReadLevelFile(file.path());
        const int id = std::stoi(record.at("gid").get<std::string>());
        if (!levels.emplace(id, record).second)
            throw PictureError(fmt::format("there are two levels {}", id));
    }

    // An explicit object, so that a folder without levels gives `{}` and not `null`.
    Json catalogue = Json::object();
    for (const auto& [id, record] : levels) catalogue[std::to_string(id)] = record;
    return catalogue;
}

void Write(const Json& catalogue, const fs::path& file) {
    // Made absolute first, because a bare file name has an empty parent path.
    fs::create_directories(fs::absolute(file).parent_path());
    // Written beside the target and renamed at the end, so that a failed write leaves the old
    // catalogue whole.
    const fs::path draft = fs::path(file) += ".new";
    // The flush brings out a write error, such as a full disk, before the stream is tested.
    if (!(std::ofstream(draft) << catalogue.dump(1) << '\n' << std::flush)) {
        throw std::runtime_error("cannot write " + draft.string());
    }
    fs::rename(draft, file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: glacet-levels FOLDER FILE\n");
        return 2;
    }
    try {
        Write(ReadCatalogue(argv[1]), argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "glacet-levels: {}\n", error.what());
        return 1;
    }
}
