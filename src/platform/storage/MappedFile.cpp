/*
 * Hands out read-only files as shared objects that own their descriptor. A named file comes
 * through `Open` and is read with `pread`; bytes to be held go into an `UnnamedFile` first, whose
 * descriptor is then passed on and mapped. Both ways end in `MappedFile::Map`, which checks the
 * size and closes the descriptor if it gives null. A failed open or write leaves -1 as the
 * descriptor, so callers need to test just the final pointer.
 */
#include "platform/storage/MappedFile.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glacet {
namespace {

std::uintptr_t PageSize() {
    static const auto size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file, std::size_t length) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    return Map(descriptor, length, false);
}

std::shared_ptr<const MappedFile> MappedFile::Hold(const std::filesystem::path& folder,
                                                   std::span<const std::byte> bytes) {
    UnnamedFile file(folder);
    file.Write(bytes);
    return file.Map();
}

std::shared_ptr<const MappedFile> MappedFile::Map(int descriptor, std::size_t length, bool isMapped) {
    if (descriptor < 0) return nullptr;
    struct stat status {};
    void* mapped = MAP_FAILED;
    // The size must match exactly, because `Copy` and `Release` check their ranges against
    // `length` and not against the file. A length of 0 is refused too, which `mmap` could not map.
    const bool fits = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && length > 0 &&
                      static_cast<std::size_t>(status.st_size) == length;
    if (fits && isMapped) mapped = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (!fits || (isMapped && mapped == MAP_FAILED)) {
        close(descriptor);
        return nullptr;
    }
    const auto* bytes = isMapped ? static_cast<const std::byte*>(mapped) : nullptr;
    return std::shared_ptr<const MappedFile>(new MappedFile(descriptor, bytes, length));
}

MappedFile::~MappedFile() {
    if (IsMapped()) munmap(const_cast<std::byte*>(_bytes), _length);
    // Kept open until now even for a mapping, since `Copy` reads through the descriptor in both
    // cases.
    close(_descriptor);
}

void MappedFile::ReadAhead() const {
    if (IsMapped()) {
        madvise(const_cast<std::byte*>(_bytes), _length, MADV_WILLNEED);
    } else {
        posix_fadvise(_descriptor, 0, static_cast<off_t>(_length), POSIX_FADV_WILLNEED);
    }
}

// Only whole pages can be given up. Those at the ends may also hold a neighbour's bytes, which are simply
// read again when it is drawn.
void MappedFile::Release(std::size_t at, std::size_t length) const {
    if (!IsMapped()) return;
    const auto start = reinterpret_cast<std::uintptr_t>(_bytes) + std::min(at, _length);
    const auto end = reinterpret_cast<std::uintptr_t>(_bytes) + std::min(at + length, _length);
    // Rounds down to a page, as `madvise` demands; the system rounds the end up. With pages of
    // 4096 bytes, `at` 5000 and `length` 100 give up offsets 4096 to 8191.
    const std::uintptr_t first = start & ~(PageSize() - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

bool MappedFile::Copy(std::size_t at, std::span<std::byte> into) const {
    // Compared by subtraction, so that a huge `at` cannot overflow: with 100 bytes, 20 from 90 on
    // are refused as 20 > 10. This refusal does not set `_hasFailed`.
    if (at > _length || into.size() > _length - at) return false;
    while (!into.empty()) {
        // `pread` leaves the descriptor's own position alone, so several threads can copy at once.
        // It may give fewer bytes than asked, hence the loop.
        const ssize_t read = pread(_descriptor, into.data(), into.size(), static_cast<off_t>(at));
        if (read < 0 && errno == EINTR) continue;
        // 0 means the file now ends before the range does. `into` may already be partly filled.
        if (read <= 0) {
            _hasFailed = true;
            return false;
        }
        into = into.subspan(static_cast<std::size_t>(read));
        at += static_cast<std::size_t>(read);
    }
    return true;
}

// `O_TMPFILE` takes a folder and makes a file without a name in it. Where that fails the
// descriptor is -1, and `IsWritable` is false from the start.
UnnamedFile::UnnamedFile(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

UnnamedFile::~UnnamedFile() {
    Close();
}

bool UnnamedFile::Write(std::span<const std::byte> bytes) {
    while (IsWritable() && !bytes.empty()) {
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // Closing is what makes the failure last: later writes skip the loop, and `Map` gives
            // null.
            Close();
            break;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        _length += static_cast<std::size_t>(written);
    }
    return IsWritable();
}

std::shared_ptr<const MappedFile> UnnamedFile::Map() {
    // Ownership moves to the mapping, so the destructor has nothing left to close and a second
    // call gives null.
    const int descriptor = std::exchange(_descriptor, -1);
    return MappedFile::Map(descriptor, _length, true);
}

void UnnamedFile::Close() {
    if (_descriptor >= 0) close(std::exchange(_descriptor, -1));
}

}  // namespace glacet
