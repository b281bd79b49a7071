/// Pictures decoded on threads of their own, so that no frame stops for a whole picture's decoding.
///
/// `PreparedPictures` holds the sheets that a screen is about to show: they stay decoded while it lives, in
/// files of no name that take memory only while they are drawn, and a renderer that draws one meanwhile
/// takes it from there. In a run that draws nothing, as most runs
/// without a window, nothing is decoded ahead.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace glacet {

/// One picture under way. Letting go of it never waits for its thread.
class PictureDecoding {
public:
    PictureDecoding() = default;
    /// Each gives null, once taken, for anything that `Texture::Decode` or `Texture::Load` refuses. These
    /// pixels are kept in a file of no name in the data folder, as `Texture::DecodeToShowLater` keeps them.
    static PictureDecoding OfBytes(std::string bytes);
    /// A file's picture, kept in a file of no name in `folder` rather than in memory until it is drawn
    /// (`Texture::LoadToShowLater`).
    static PictureDecoding OfFileToShowLater(std::filesystem::path file, std::filesystem::path folder);
    /// The same for a sheet that a scene is about to show, decoded after any other such sheet, so that
    /// no more than one is in memory while the last scene's pictures still are.
    static PictureDecoding OfSheetToShowLater(std::filesystem::path file, std::filesystem::path folder);
    PictureDecoding(const PictureDecoding&) = delete;
    PictureDecoding& operator=(const PictureDecoding&) = delete;
    PictureDecoding(PictureDecoding&&) = default;
    PictureDecoding& operator=(PictureDecoding&& other) noexcept;
    ~PictureDecoding();

    [[nodiscard]] bool IsValid() const { return _picture.valid(); }
    /// Waits for the decoding if it is still under way. Null for one that is not valid.
    [[nodiscard]] std::shared_ptr<Texture> Get() const;

private:
    explicit PictureDecoding(std::shared_future<std::shared_ptr<Texture>> picture)
        : _picture(std::move(picture)) {}
    void LetGo();

    std::shared_future<std::shared_ptr<Texture>> _picture;
};

/// Hands the decoded picture to `done` on the main thread a few frames from now, waiting then for the
/// decoding if it is still under way. The frame is the same in every run, so a run without a window stays
/// repeatable. Nothing is called once `owner` has ended.
void AfterDecoding(Lifetime owner, PictureDecoding decoding,
                   std::function<void(std::shared_ptr<Texture>)> done);

class PreparedPictures {
public:
    PreparedPictures() = default;
    /// Starts decoding the sheets of these sprites; null ones, those with a texture of their own and those
    /// with ready pixels are passed over. A sheet that is prepared already is shared, not decoded twice.
    explicit PreparedPictures(const std::vector<SpriteRef>& sprites);

    /// Each renderer calls this as it is made: from then on pictures are decoded ahead.
    static void DecodeFromNowOn();

private:
    std::vector<std::shared_ptr<const PictureDecoding>> _pictures;
    std::vector<std::shared_ptr<const Bitmap>> _held;
};

/// The picture of `file` if something has it prepared, once it is decoded, or if a renderer still holds it;
/// null otherwise, or if the file cannot be read.
std::shared_ptr<const Bitmap> PreparedPicture(const std::string& file);
/// A renderer tells of each sheet that it has: while anyone holds it, it is not decoded again to be prepared.
void NoteSheet(const std::string& file, const std::shared_ptr<const Bitmap>& bitmap);

}  // namespace glacet
