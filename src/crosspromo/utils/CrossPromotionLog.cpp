/*
 * Collects the keys in use and masks them in each line that a Writer passes on. Keys have to be
 * given to ConcealKey before the first line that may contain them.
 */
#include "crosspromo/utils/CrossPromotionLog.h"

#include <algorithm>
#include <set>

#include "platform/core/Strings.h"

namespace glacet::Ombrix::CrossPromotion::inline Utils {
namespace {

constexpr std::size_t kShownKeyCharacters = 4;

RuntimeLocal<std::set<std::string>> concealedKeys;

}  // namespace

std::string MaskKey(std::string_view key) {
    // A key of ten characters hides six: "abcdefghij" becomes "******ghij".
    const std::size_t hidden = key.size() - std::min(key.size(), kShownKeyCharacters);
    return std::string(hidden, '*').append(key.substr(hidden));
}

void ConcealKey(std::string key) {
    if (!key.empty()) concealedKeys->insert(std::move(key));
}

std::string WithoutKeys(std::string_view text) {
    std::string masked(text);
    for (const std::string& key : *concealedKeys) masked = ReplaceAll(masked, key, MaskKey(key));
    return masked;
}

void CrossPromotionLog::Writer::operator()(std::string_view text) const {
    // Both checks come before the masking, so a line that is not written costs no search.
    if (needsDebugLog && !CrossPromotionLogHandler->DebugLog) return;
    if (IsLogged(level)) WriteLog(level, WithoutKeys(text));
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Utils
