/*
 * Keeps one source generator and forks a new one from it for each caller, so that callers draw
 * their numbers independently of one another.
 */
#include "crosspromo/utils/Chance.h"

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"

namespace glacet::Ombrix::CrossPromotion::inline Utils {
namespace {

struct Source {
    Random random{Runtime::Current().Options().seed +
                  static_cast<std::uint64_t>(Clock::Current().UnixMilliseconds())};
};

RuntimeLocal<Source> source;

}  // namespace

Random NewRandom() {
    return source->random.Fork();
}

// Fills a version 4 UUID: the 4 and the hyphens stay, each x becomes a hex digit, and v, which
// holds the variant, becomes 8, 9, a or b.
std::string NewGuid() {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    constexpr std::string_view kVariantDigits = "89ab";
    Random random = NewRandom();
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = random.Pick(kHexDigits);
        if (place == 'v') place = random.Pick(kVariantDigits);
    }
    return guid;
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Utils
