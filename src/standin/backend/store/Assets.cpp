#include "standin/backend/store/Assets.h"

#include <fstream>
#include <sstream>

namespace glacet::standin::backend {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (!(bytes << file.rdbuf())) return std::nullopt;
    return std::move(bytes).str();
}

}  // namespace

const Json& Assets::Table(const std::string& name) {
    const auto [table, isNew] = _tables.try_emplace(name);
    if (isNew) {
        const auto file = name == "game" ? _levelsFile : _folder / "data/catalogue" / (name + ".json");
        table->second = ParseObject(ReadFile(file).value_or(""));
    }
    return table->second;
}

const Json& Assets::Find(const std::string& table, std::int64_t id) {
    return Member(Table(table), std::to_string(id));
}

std::int64_t Assets::LastLevel() {
    std::int64_t last = 0;
    for (const Json& level : Table("game")) last = std::max(last, Integer(level, "gid"));
    return last;
}

std::optional<std::string> Assets::Media(std::string_view name) const {
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyz0123456789_.";
    if (name.starts_with('.') || name.find_first_not_of(kAllowed) != std::string_view::npos)
        return std::nullopt;
    return ReadFile(_folder / "promo" / name);
}

}  // namespace glacet::standin::backend
