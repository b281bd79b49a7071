/// A new empty folder under the system's temporary folder, for a test, a benchmark or a fuzzer to run the app
/// in. It is removed with all that is in it when the object goes, unless it was kept.
#pragma once

#include <filesystem>
#include <string_view>

namespace glacet {

class TemporaryFolder {
public:
    /// The folder's name starts with `prefix`. Throws `std::system_error` when no folder can be made.
    explicit TemporaryFolder(std::string_view prefix = "glacet-test");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders on the way as well.
    void Write(const std::filesystem::path& name, std::string_view content) const;
    /// Leaves the folder on the disk for whoever looks at it later; returns its path.
    std::filesystem::path Keep() &&;

private:
    std::filesystem::path _path;
};

}  // namespace glacet
