/// What is made of an asset file, kept for every runtime of the process: a run without a window plays
/// thousands of games in a row, and would otherwise read the same files anew for each. A file is read
/// again once its time or size differs. Safe to share between threads.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace glacet {

/// When a file was last written, and how long it is.
struct FileStamp {
    static FileStamp Of(const std::filesystem::path& file);

    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool isKnown = false;

    bool operator==(const FileStamp&) const = default;
};

template <class T>
class FileCache {
public:
    using Value = std::shared_ptr<const T>;

    /// What `make(Value&)` made of the file when it was last asked for, unless the file has changed since.
    /// `make` fills in the value and says whether it may be kept; one that may not is made again next time.
    template <class Make>
    Value Get(const std::filesystem::path& file, const Make& make) {
        return Get(std::vector{file}, make);
    }

    /// The same for a value made of several files, kept under the first.
    template <class Make>
    Value Get(const std::vector<std::filesystem::path>& files, const Make& make) {
        std::vector<FileStamp> stamps;
        for (const auto& file : files) stamps.push_back(FileStamp::Of(file));
        const bool isKnown = std::ranges::all_of(stamps, &FileStamp::isKnown);

        const std::scoped_lock lock(_mutex);
        const auto known = _values.find(files.front());
        if (isKnown && known != _values.end() && known->second.stamps == stamps) return known->second.value;

        Value value;
        const bool isKept = make(value);
        if (isKept && isKnown) {
            _values.insert_or_assign(files.front(), Entry{std::move(stamps), value});
        } else if (known != _values.end()) {
            _values.erase(known);
        }
        return value;
    }

private:
    struct Entry {
        std::vector<FileStamp> stamps;
        Value value;
    };

    std::mutex _mutex;
    std::map<std::filesystem::path, Entry> _values;
};

}  // namespace glacet
