/*
 * Reads, replaces and deletes files on disk, and reports failures as an empty result or false.
 * Every write goes through `Draft`, which fills a temporary file and gives it the target's name
 * only in `Commit`. A failed `Append` drops the stream, and the null stream makes each later step
 * fail.
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>

#include "platform/core/Runtime.h"
#include "platform/core/Utf8.h"

namespace glacet::Files {

namespace fs = std::filesystem;

const fs::path& DataDir() {
    return Runtime::Current().Options().dataDir;
}

bool IsPlainName(std::string_view name) {
    // The parameter is unsigned because `iscntrl` is undefined for negative values, which bytes
    // above 0x7F can be as plain char.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
    return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadText(const fs::path& file) {
    auto text = Read(file);
    if (text) RemoveByteOrderMark(*text);
    return text;
}

bool Write(const fs::path& file, std::string_view bytes) {
    Draft draft(file);
    return draft.Append(bytes) && draft.Commit();
}

bool Delete(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    return !error;
}

bool DeleteFolder(const fs::path& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    return !error;
}

Draft::Draft(fs::path file) : _file(std::move(file)), _stream(nullptr, std::fclose) {
    std::error_code ignored;
    fs::create_directories(_file.parent_path(), ignored);
    // The draft lies beside its target, because a rename replaces a file in one step only within
    // one file system.
    std::string name = _file.parent_path() / ".draft-XXXXXX";
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) return;
    _temporary = std::move(name);
    _stream.reset(fdopen(descriptor, "wb"));
}

Draft::~Draft() {
    if (!_temporary.empty()) Delete(_temporary);
}

bool Draft::Append(std::string_view bytes) {
    // `fwrite` of no bytes returns 0, which would look like a failure, so empty input skips it.
    if (_stream && !bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, _stream.get()) != 1) {
        _stream.reset();
    }
    return _stream != nullptr;
}

bool Draft::Commit() {
    // Closing flushes the buffer, so a full disk may show only here; the rename has to wait for
    // that result.
    if (!_stream || std::fclose(_stream.release()) != 0) return false;
    std::error_code error;
    fs::rename(_temporary, _file, error);
    if (!error) _temporary.clear();
    return !error;
}

}  // namespace glacet::Files
