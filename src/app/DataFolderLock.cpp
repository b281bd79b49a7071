#include "app/DataFolderLock.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/StartError.h"
#include "platform/core/Log.h"

namespace glacet {
namespace {

constexpr const char* kLockFile = "in-use.lock";

std::string LastError() {
    return std::generic_category().message(errno);
}

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        // It will hold the key to the guest account, and receipts that are still to be redeemed.
        std::error_code notSupported;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, notSupported);
    }
    if (error) {
        throw StartError(
            fmt::format("the data folder {} cannot be made: {}", folder.string(), error.message()));
    }
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    MakeFolder(folder);
    // Not handed down to the programs that the game starts, such as a browser, which may outlive it.
    _file = open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_file < 0) {
        throw StartError(fmt::format("the data folder {} cannot be used: {}", folder.string(), LastError()));
    }
    if (flock(_file, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        close(_file);
        throw StartError(
            fmt::format("the data folder {} is in use by another copy of the game", folder.string()));
    }
    // A file system without locks still serves a single copy.
    LogWarning("The data folder cannot be locked: {}", LastError());
}

DataFolderLock::~DataFolderLock() {
    if (_file >= 0) close(_file);
}

}  // namespace glacet
