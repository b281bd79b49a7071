/*
 * Makes a uniquely named folder with mkdtemp. The stored path doubles as the mark of ownership:
 * while it is not empty the destructor deletes that tree, and Keep empties it to call the deletion
 * off.
 */
#include "common/TemporaryFolder.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include <stdlib.h>

namespace glacet {

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    std::string pattern = std::filesystem::temp_directory_path() / prefix;
    pattern += "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    _path = std::move(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    if (_path.empty()) return;
    // With an error code remove_all reports failure instead of throwing, and a throw from a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << content;
}

std::filesystem::path TemporaryFolder::Keep() && {
    return std::exchange(_path, {});
}

}  // namespace glacet
