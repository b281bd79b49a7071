/// Pictures that a screen is about to show, decoded ahead on threads of their own, so that the frame that
/// first draws one does not stop for a whole picture's decoding. They stay decoded while the object lives,
/// and a renderer that draws one meanwhile takes it from here. In a run that draws nothing, as most runs
/// without a window, nothing is decoded.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"

namespace glacet {

class PreparedPictures {
public:
    PreparedPictures() = default;
    /// Starts decoding the sheets of these sprites; null ones and those with a texture of their own are
    /// passed over. A sheet that is prepared already is shared, not decoded twice.
    explicit PreparedPictures(const std::vector<SpriteRef>& sprites);
    PreparedPictures(const PreparedPictures&) = delete;
    PreparedPictures& operator=(const PreparedPictures&) = delete;
    PreparedPictures(PreparedPictures&&) = default;
    PreparedPictures& operator=(PreparedPictures&& other) noexcept;
    /// Never waits for a decoding that is still under way.
    ~PreparedPictures();

    /// Each renderer calls this as it is made: from then on pictures are decoded ahead.
    static void DecodeFromNowOn();

    using Decoding = std::shared_future<std::shared_ptr<const Bitmap>>;

private:
    void LetGo();

    std::vector<std::shared_ptr<const Decoding>> _pictures;
};

/// The picture of `file` if something has it prepared, once it is decoded; null if nothing has, or if the
/// file cannot be read.
std::shared_ptr<const Bitmap> PreparedPicture(const std::string& file);

}  // namespace glacet
