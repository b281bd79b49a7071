/*
 * Reads a file's time and size without throwing; should either read fail, the stamp stays unknown
 * and `FileCache` neither reuses nor keeps a value for it.
 */
#include "platform/core/FileCache.h"

namespace glacet {

FileStamp FileStamp::Of(const std::filesystem::path& file) {
    std::error_code timeError;
    std::error_code sizeError;
    FileStamp stamp{.written = std::filesystem::last_write_time(file, timeError),
                    .size = std::filesystem::file_size(file, sizeError)};
    stamp.isKnown = !timeError && !sizeError;
    return stamp;
}

}  // namespace glacet
