/// Pixels that can be drawn: a downloaded picture, a video's frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "platform/render/Bitmap.h"

namespace glacet {

class Texture {
public:
    explicit Texture(Bitmap bitmap);

    /// Each decodes a PNG or JPEG, and gives null for anything else or for a picture of absurd size.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    /// The same for a picture that is shown later, if at all: its pixels are kept in a file of no name
    /// in `folder` rather than in memory, and take memory only while they are drawn. Where there can be no
    /// such file, they stay in memory.
    static std::shared_ptr<Texture> LoadToShowLater(const std::filesystem::path& file,
                                                    const std::filesystem::path& folder);
    static std::shared_ptr<Texture> DecodeToShowLater(std::string_view bytes,
                                                      const std::filesystem::path& folder);
    /// A black texture, to be filled by `SetPixels`.
    static std::shared_ptr<Texture> Create(int width, int height);

    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;

    /// Replaces the whole picture with opaque 0xAARRGGBB pixels, top row first.
    void SetPixels(std::span<const std::uint32_t> pixels);
    /// These never change: a new picture is a new bitmap, which is how the renderer notices it.
    [[nodiscard]] const std::shared_ptr<const Bitmap>& Pixels() const { return _bitmap; }

private:
    std::shared_ptr<const Bitmap> _bitmap;
};

}  // namespace glacet
