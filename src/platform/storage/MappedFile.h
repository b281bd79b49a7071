/// A file of pixels, read with `Copy` or, for a file of no name that only this process can change, mapped
/// read-only. A mapping's pages are read when they are first touched and count as the process's own only
/// while they are in use. A file with a name is never mapped: another program may shorten it while the game
/// runs, as a build or an installer writing over it does, and touching a mapped page past its new end would
/// kill the process.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

namespace glacet {

class MappedFile {
public:
    /// Read, not mapped. Null if the file cannot be opened or is not `length` bytes long.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file, std::size_t length);

    /// These bytes in a file of no name in `folder`, which goes when it is unmapped: memory that the system
    /// can write out and take back while it is not read. Null if the folder cannot hold such a file.
    static std::shared_ptr<const MappedFile> Hold(const std::filesystem::path& folder,
                                                  std::span<const std::byte> bytes);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    [[nodiscard]] bool IsMapped() const { return _bytes != nullptr; }
    /// Only for a mapped file.
    [[nodiscard]] std::span<const std::byte> Bytes() const { return {_bytes, _length}; }
    /// As it was when it was opened.
    [[nodiscard]] std::size_t Size() const { return _length; }
    /// Has the whole file read in the background, so that reading it later need not wait for the disk.
    void ReadAhead() const;
    /// Gives up the pages of that part of a mapping, which are read again if it is touched again.
    void Release(std::size_t at, std::size_t length) const;
    /// Copies the bytes from `at` on into `into` without touching a mapping, so that none of the file's
    /// pages become the process's own. False if the file cannot be read there, as when it has been
    /// shortened since.
    [[nodiscard]] bool Copy(std::size_t at, std::span<std::byte> into) const;
    /// Whether a `Copy` has failed since the file was opened.
    [[nodiscard]] bool HasFailed() const { return _hasFailed; }

private:
    friend class UnnamedFile;

    /// Takes the descriptor, which may be -1.
    static std::shared_ptr<const MappedFile> Map(int descriptor, std::size_t length, bool isMapped);

    MappedFile(int descriptor, const std::byte* bytes, std::size_t length)
        : _descriptor(descriptor), _bytes(bytes), _length(length) {}

    int _descriptor;
    const std::byte* _bytes;
    std::size_t _length;
    /// Parts of a picture may be read on other threads.
    mutable std::atomic<bool> _hasFailed = false;
};

/// A file of no name in a folder, written a piece at a time and then mapped, so that what it holds need
/// never be in memory all at once. It goes once it is closed or unmapped.
class UnnamedFile {
public:
    explicit UnnamedFile(const std::filesystem::path& folder);
    UnnamedFile(const UnnamedFile&) = delete;
    UnnamedFile& operator=(const UnnamedFile&) = delete;
    ~UnnamedFile();

    /// False if the folder cannot hold one, or a write has failed.
    [[nodiscard]] bool IsWritable() const { return _descriptor >= 0; }
    /// False if the bytes could not all be written, and from then on.
    bool Write(std::span<const std::byte> bytes);
    /// All that was written, read-only; the file is closed either way. Null if a write failed or nothing
    /// was written.
    std::shared_ptr<const MappedFile> Map();

private:
    void Close();

    int _descriptor;
    std::size_t _length = 0;
};

}  // namespace glacet
