/*
 * Translates between enum values and the server's lower-case words. Reading compares exactly, so
 * "Banner" gives None, while writing lowers the letters of NameOf.
 */
#include "crosspromo/utils/AdTypeUtils.h"

#include <cctype>

namespace glacet::Ombrix::CrossPromotion::inline Utils {

AdType AdTypeUtils::ToAdType(std::string_view text) {
    if (text == "banner") return AdType::Banner;
    if (text == "interstitial") return AdType::Interstitial;
    if (text == "reward") return AdType::Reward;
    return AdType::None;
}

std::string AdTypeUtils::ToArrayString(std::span<const AdType> types) {
    std::string text;
    for (const AdType type : types) {
        // The text is empty only before the first name, so no comma leads or trails. No types give
        // an empty text.
        if (!text.empty()) text += ',';
        for (const char letter : NameOf(type)) text += static_cast<char>(std::tolower(letter));
    }
    return text;
}

AdResourceType AdResourceTypeUtils::ToAdResourceType(std::string_view text) {
    if (text == "image") return AdResourceType::Image;
    if (text == "video") return AdResourceType::Video;
    return AdResourceType::None;
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Utils
