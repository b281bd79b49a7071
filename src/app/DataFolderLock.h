/// Holds the data folder for this copy of the game, so that no two copies write the same files. The hold is
/// an advisory lock on a file in the folder, which the system lets go when the process ends, however it ends.
#pragma once

#include <filesystem>

namespace glacet {

class DataFolderLock {
public:
    /// Makes the folder if need be. Throws `StartError` when it cannot be made, or another copy holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _file = -1;
};

}  // namespace glacet
