/*
 * Finds a text by trying the known extensions and reads it either at once or over several frames.
 * The asynchronous load shares its `Request` between the caller, who polls it, and a routine,
 * which fills it in and sets `isDone` last. A missing resource still ends as done, but without a
 * text.
 */
#include "platform/storage/Resources.h"

#include <algorithm>
#include <fstream>

#include "platform/anim/Routine.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"
#include "platform/storage/Files.h"

namespace glacet::Resources {
namespace {

constexpr size_t kBytesPerFrame = size_t{256} << 10;

/// Empty when there is no such resource.
std::filesystem::path Locate(std::string_view name) {
    // Each part between slashes must be a plain name before it becomes part of a path.
    if (!std::ranges::all_of(Split(name, '/'), Files::IsPlainName)) return {};
    for (const char* extension : {".json", ".xml", ".txt"}) {
        auto file = Runtime::Current().Options().assetsDir / "data" / name;
        // Appended, not replaced, so a dot in the name survives: "a.b" becomes "a.b.json". The
        // first extension that exists wins.
        file += extension;
        if (Files::Exists(file)) return file;
    }
    return {};
}

// Both parameters are taken by value, because the routine outlives the call that started it.
Routine ReadInPieces(std::filesystem::path file, std::shared_ptr<Request> request) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::string text(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    size_t done = 0;
    do {
        // Waiting comes before reading, so even an empty or missing file is not done in the
        // starting frame.
        co_await NextFrame();
        const size_t piece = std::min(kBytesPerFrame, text.size() - done);
        stream.read(text.data() + done, static_cast<std::streamsize>(piece));
        done += piece;
        // A file of 600 KiB takes three frames: 0.43, 0.85, then 1. The test for the end also
        // keeps an empty file from dividing by 0.
        request->progress = done == text.size() ? 1 : static_cast<float>(done) / text.size();
    } while (done < text.size());

    RemoveByteOrderMark(text);
    // A file that could not be opened, or came up short, leaves the stream failed and the text
    // unset; an empty file gives an empty text.
    if (stream) request->text = std::move(text);
    request->isDone = true;
}

}  // namespace

std::optional<std::string> LoadText(std::string_view name) {
    return Files::ReadText(Locate(name));
}

std::shared_ptr<const Request> LoadTextAsync(std::string_view name) {
    auto request = std::make_shared<Request>();
    StartRoutine(Runtime::Current(), ReadInPieces(Locate(name), request));
    return request;
}

}  // namespace glacet::Resources
