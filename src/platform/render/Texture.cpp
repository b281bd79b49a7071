/*
 * Turns decoded pictures into shared textures and passes a failed decode on as null. A texture
 * points to a bitmap that is constant once made, so new pixels come as a whole new bitmap that
 * takes the old one's place. Whoever still holds the old one keeps it unchanged.
 */
#include "platform/render/Texture.h"

#include <algorithm>

#include "platform/storage/Files.h"

namespace glacet {
namespace {

std::shared_ptr<Texture> TextureOf(std::optional<Bitmap> bitmap) {
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

Bitmap Black(int width, int height) {
    // A side of zero or less becomes one pixel, so the bitmap always has something in it: 0 by 5
    // gives 1 by 5.
    Bitmap bitmap(std::max(width, 1), std::max(height, 1), kOpaqueBlack);
    bitmap.isOpaque = true;
    return bitmap;
}

}  // namespace

Texture::Texture(Bitmap bitmap) : _bitmap(std::make_shared<const Bitmap>(std::move(bitmap))) {}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    return TextureOf(Bitmap::Decode(bytes));
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    return TextureOf(Bitmap::Load(file));
}

std::shared_ptr<Texture> Texture::LoadToShowLater(const std::filesystem::path& file,
                                                  const std::filesystem::path& folder) {
    const auto bytes = Files::Read(file);
    return bytes ? DecodeToShowLater(*bytes, folder) : nullptr;
}

std::shared_ptr<Texture> Texture::DecodeToShowLater(std::string_view bytes,
                                                    const std::filesystem::path& folder) {
    return TextureOf(Bitmap::DecodeMapped(bytes, folder));
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return TextureOf(Black(width, height));
}

int Texture::Width() const {
    return _bitmap->width;
}

int Texture::Height() const {
    return _bitmap->height;
}

void Texture::SetPixels(std::span<const std::uint32_t> pixels) {
    Bitmap next = Black(Width(), Height());
    // The size stays that of the present picture. Surplus pixels are dropped, and too few leave
    // the rest black.
    std::copy_n(pixels.begin(), std::min(pixels.size(), next.pixels.size()), next.pixels.begin());
    _bitmap = std::make_shared<const Bitmap>(std::move(next));
}

}  // namespace glacet
