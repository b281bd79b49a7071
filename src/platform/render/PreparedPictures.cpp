#include "platform/render/PreparedPictures.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "platform/core/RuntimeLocal.h"

namespace glacet {
namespace {

struct PreparedSheets {
    bool isDrawn = false;
    std::unordered_map<std::string, std::weak_ptr<const PreparedPictures::Decoding>> byFile;
    /// Decodings that nobody wants any more but are not done. The last owner of one would wait for its
    /// thread; these are dropped once they are done.
    std::vector<PreparedPictures::Decoding> abandoned;

    void DropWhatIsDone() {
        std::erase_if(abandoned, [](const PreparedPictures::Decoding& decoding) {
            return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        std::erase_if(byFile, [](const auto& entry) { return entry.second.expired(); });
    }
};

RuntimeLocal<PreparedSheets> preparedSheets;

std::shared_ptr<const PreparedPictures::Decoding> Prepare(const std::string& file) {
    auto& known = preparedSheets->byFile[file];
    if (auto decoding = known.lock()) return decoding;
    auto decoding = std::make_shared<const PreparedPictures::Decoding>(
        std::async(std::launch::async, [file]() -> std::shared_ptr<const Bitmap> {
            std::optional<Bitmap> bitmap = Bitmap::Load(file);
            return bitmap ? std::make_shared<const Bitmap>(std::move(*bitmap)) : nullptr;
        }));
    known = decoding;
    return decoding;
}

}  // namespace

PreparedPictures::PreparedPictures(const std::vector<SpriteRef>& sprites) {
    if (!preparedSheets->isDrawn) return;
    preparedSheets->DropWhatIsDone();
    for (const SpriteRef& sprite : sprites) {
        if (!sprite || sprite->texture || sprite->sheet.empty()) continue;
        _pictures.push_back(Prepare(sprite->sheet));
    }
}

PreparedPictures& PreparedPictures::operator=(PreparedPictures&& other) noexcept {
    if (this != &other) {
        LetGo();
        _pictures = std::move(other._pictures);
    }
    return *this;
}

PreparedPictures::~PreparedPictures() {
    LetGo();
}

void PreparedPictures::LetGo() {
    if (_pictures.empty()) return;
    preparedSheets->DropWhatIsDone();
    for (const auto& decoding : _pictures) {
        const bool isLast = decoding.use_count() == 1;
        if (isLast && decoding->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            preparedSheets->abandoned.push_back(*decoding);
        }
    }
    _pictures.clear();
}

void PreparedPictures::DecodeFromNowOn() {
    preparedSheets->isDrawn = true;
}

std::shared_ptr<const Bitmap> PreparedPicture(const std::string& file) {
    PreparedSheets& sheets = *preparedSheets;
    const auto known = sheets.byFile.find(file);
    if (known == sheets.byFile.end()) return nullptr;
    const auto decoding = known->second.lock();
    return decoding ? decoding->get() : nullptr;
}

}  // namespace glacet
