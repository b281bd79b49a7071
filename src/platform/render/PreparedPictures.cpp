/*
 * Decodes pictures on threads of their own and shares the results by file, so that sprites of one
 * sheet need a single decoding between them. A `PreparedPictures` either holds on to a bitmap that
 * a renderer has noted through `NoteSheet` or joins or starts a decoding, which `PreparedPicture`
 * later waits for when the sheet is drawn. The shared tables hold weak references only, so a
 * result lasts as long as somebody owns it.
 */
#include "platform/render/PreparedPictures.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>

#include "platform/anim/Routine.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/storage/Files.h"

namespace glacet {
namespace {

using Picture = std::shared_future<std::shared_ptr<Texture>>;

/// Enough for a whole screen's picture to be decoded on another core, with room to spare.
constexpr int kFramesForDecoding = 3;

// A wait of no time only asks. The future must be valid.
bool IsDone(const Picture& picture) {
    return picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

struct Decodings {
    bool isDrawn = false;
    /// The sheets that are prepared, by file.
    std::unordered_map<std::string, std::weak_ptr<const PictureDecoding>> sheets;
    /// Those that renderers have, by file.
    std::unordered_map<std::string, std::weak_ptr<const Bitmap>> held;
    /// Those that nobody wants any more but are not done. The last owner of one would wait for its thread;
    /// these are dropped once they are done.
    std::vector<Picture> abandoned;

    // Runs just before a new decoding starts, and may erase entries from both tables.
    void DropWhatIsDone() {
        std::erase_if(abandoned, IsDone);
        std::erase_if(sheets, [](const auto& sheet) { return sheet.second.expired(); });
        std::erase_if(held, [](const auto& sheet) { return sheet.second.expired(); });
    }
};

RuntimeLocal<Decodings> decodings;

Picture DecodeOnAThread(std::function<std::shared_ptr<Texture>()> decode) {
    decodings->DropWhatIsDone();
    return std::async(std::launch::async, std::move(decode)).share();
}

// Waits three frames without blocking; if the decoding is still not done by then, `Get` blocks the
// frame until it is.
Routine HandOver(PictureDecoding decoding, std::function<void(std::shared_ptr<Texture>)> done) {
    for (int frame = 0; frame < kFramesForDecoding; ++frame) co_await NextFrame();
    done(decoding.Get());
}

}  // namespace

PictureDecoding PictureDecoding::OfBytes(std::string bytes) {
    return PictureDecoding(DecodeOnAThread([bytes = std::move(bytes), folder = Files::DataDir()] {
        return Texture::DecodeToShowLater(bytes, folder);
    }));
}

PictureDecoding PictureDecoding::OfFileToShowLater(std::filesystem::path file, std::filesystem::path folder) {
    return PictureDecoding(DecodeOnAThread([file = std::move(file), folder = std::move(folder)] {
        return Texture::LoadToShowLater(file, folder);
    }));
}

PictureDecoding PictureDecoding::OfSheetToShowLater(std::filesystem::path file,
                                                    std::filesystem::path folder) {
    return PictureDecoding(DecodeOnAThread([file = std::move(file), folder = std::move(folder)] {
        // Shared by all the sheets' threads: five sheets start five threads, but one decodes while
        // four wait. Waiting for a sheet may thus include the ones ahead of it.
        static std::mutex oneAtATime;
        const std::scoped_lock decoding(oneAtATime);
        return Texture::LoadToShowLater(file, folder);
    }));
}

PictureDecoding& PictureDecoding::operator=(PictureDecoding&& other) noexcept {
    // Without this check, moving a decoding onto itself would let go of its own picture.
    if (this != &other) {
        LetGo();
        _picture = std::move(other._picture);
    }
    return *this;
}

PictureDecoding::~PictureDecoding() {
    LetGo();
}

// Blocks until the thread is done. It can be called again, since the future is shared; an empty
// decoding gives null.
std::shared_ptr<Texture> PictureDecoding::Get() const {
    return _picture.valid() ? _picture.get() : nullptr;
}

void PictureDecoding::LetGo() {
    // Validity is tested first, because an empty future cannot be asked whether it is done.
    if (_picture.valid() && !IsDone(_picture)) decodings->abandoned.push_back(std::move(_picture));
    _picture = {};
}

void AfterDecoding(Lifetime owner, PictureDecoding decoding,
                   std::function<void(std::shared_ptr<Texture>)> done) {
    StartRoutine(std::move(owner), HandOver(std::move(decoding), std::move(done)));
}

PreparedPictures::PreparedPictures(const std::vector<SpriteRef>& sprites) {
    if (!decodings->isDrawn) return;
    for (const SpriteRef& sprite : sprites) {
        // A sheet with ready pixels is mapped, not decoded, and its pages are read as it is drawn.
        if (!sprite || sprite->texture || sprite->ready || sprite->sheet.empty()) continue;
        // For an unknown file this adds an empty entry, which counts as expired and goes at the
        // next clearing.
        if (auto bitmap = decodings->held[sprite->sheet].lock()) {
            _held.push_back(std::move(bitmap));
            continue;
        }
        std::shared_ptr<const PictureDecoding> picture = decodings->sheets[sprite->sheet].lock();
        if (!picture) {
            picture = std::make_shared<const PictureDecoding>(
                PictureDecoding::OfSheetToShowLater(sprite->sheet, Files::DataDir()));
            // Looked up afresh, since starting the decoding clears expired entries, this file's
            // among them. A second sprite of the same sheet then finds this decoding and shares
            // it.
            decodings->sheets[sprite->sheet] = picture;
        }
        _pictures.push_back(std::move(picture));
    }
}

void PreparedPictures::DecodeFromNowOn() {
    decodings->isDrawn = true;
}

std::shared_ptr<const Bitmap> PreparedPicture(const std::string& file) {
    if (const auto held = decodings->held.find(file); held != decodings->held.end()) {
        if (auto bitmap = held->second.lock()) return bitmap;
    }
    const auto known = decodings->sheets.find(file);
    if (known == decodings->sheets.end()) return nullptr;
    // Owned here, so that the decoding outlives the wait even if its other owners let go.
    const auto picture = known->second.lock();
    const auto texture = picture ? picture->Get() : nullptr;
    // On null, `PictureCache::Sheet` loads the file itself.
    return texture ? texture->Pixels() : nullptr;
}

void NoteSheet(const std::string& file, const std::shared_ptr<const Bitmap>& bitmap) {
    decodings->held[file] = bitmap;
}

}  // namespace glacet
