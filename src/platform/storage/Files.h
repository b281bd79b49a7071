/// Whole files. Nothing here throws, and no reader ever sees a file half written.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace glacet::Files {

/// The app's data folder, which need not exist yet.
const std::filesystem::path& DataDir();

/// Whether a name from outside stays inside the folder that it is joined to.
bool IsPlainName(std::string_view name);

/// False for a folder.
bool Exists(const std::filesystem::path& file);
std::optional<std::string> Read(const std::filesystem::path& file);
/// The same without a leading byte-order mark.
std::optional<std::string> ReadText(const std::filesystem::path& file);
/// Replaces the file, and creates its folder if need be. After a failure the old file is as it was.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view bytes);

/// Each gives whether the thing is gone, also when it never was there.
bool Delete(const std::filesystem::path& file);
bool DeleteFolder(const std::filesystem::path& folder);

/// A file written piece by piece under a temporary name. It takes its own name on `Commit`, and leaves
/// nothing behind otherwise.
class Draft {
public:
    explicit Draft(std::filesystem::path file);
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft();

    /// A failure also makes `Commit` fail.
    bool Append(std::string_view bytes);
    [[nodiscard]] bool Commit();

private:
    std::filesystem::path _file;
    std::string _temporary;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _stream;
};

}  // namespace glacet::Files
