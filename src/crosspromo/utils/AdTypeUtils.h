/// Formats and media as the server spells them. A text that names none gives `None`.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "crosspromo/data/AdTypes.h"

namespace glacet::Ombrix::CrossPromotion::inline Utils {

namespace AdTypeUtils {
AdType ToAdType(std::string_view text);
/// Such as "banner,reward".
std::string ToArrayString(std::span<const AdType> types);
}  // namespace AdTypeUtils

namespace AdResourceTypeUtils {
AdResourceType ToAdResourceType(std::string_view text);
}  // namespace AdResourceTypeUtils

}  // namespace glacet::Ombrix::CrossPromotion::inline Utils
