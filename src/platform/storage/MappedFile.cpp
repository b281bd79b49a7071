#include "platform/storage/MappedFile.h"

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
    if (descriptor < 0) return nullptr;
    struct stat status {};
    void* mapped = MAP_FAILED;
    const bool fits = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && length > 0 &&
                      static_cast<std::size_t>(status.st_size) == length;
    if (fits) mapped = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (mapped == MAP_FAILED) return nullptr;
    return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const std::byte*>(mapped), length));
}

MappedFile::~MappedFile() {
    munmap(const_cast<std::byte*>(_bytes), _length);
}

void MappedFile::ReadAhead() const {
    madvise(const_cast<std::byte*>(_bytes), _length, MADV_WILLNEED);
}

// Only whole pages can be given up. Those at the ends may also hold a neighbour's bytes, which are simply
// read again when it is drawn.
void MappedFile::Release(std::size_t at, std::size_t length) const {
    const auto start = reinterpret_cast<std::uintptr_t>(_bytes) + std::min(at, _length);
    const auto end = reinterpret_cast<std::uintptr_t>(_bytes) + std::min(at + length, _length);
    const std::uintptr_t first = start & ~(PageSize() - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

}  // namespace glacet
