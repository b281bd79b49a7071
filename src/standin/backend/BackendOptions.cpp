/*
 * Turns a key and a text into one member of the options, or into a sentence that says what is
 * wrong with them. Set handles the keys with rules of their own first, then searches the flag
 * table and last the number table, so an unknown key is reported only at the end. A member is
 * written after the checks on its value, so a refused value leaves the options as they were.
 */
#include "standin/backend/BackendOptions.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "standin/backend/http/Wire.h"

namespace glacet::standin {
namespace {

// Fits a 32-bit int, whose greatest value is 2,147,483,647, so a number within these bounds
// survives the cast in Set.
constexpr int kPlenty = 1'000'000'000;

struct NumberOption {
    std::string_view key;
    int BackendOptions::*member;
    int least;
    int most;
};

// Both bounds are inclusive: start_stars takes 1 to 3, and 4 is refused. They hold for Set alone;
// code that assigns a member directly bypasses them.
constexpr NumberOption kNumbers[] = {
    {"start_level", &BackendOptions::startLevel, 1, 10'000},
    {"start_stars", &BackendOptions::startStars, 1, 3},
    {"start_coins", &BackendOptions::startCoins, 0, kPlenty},
    {"start_gems", &BackendOptions::startGems, 0, kPlenty},
    {"start_items", &BackendOptions::startItems, 0, kPlenty},
    {"deletion_days", &BackendOptions::deletionDays, 0, 365},
    {"deletion_seconds", &BackendOptions::deletionSeconds, 0, kPlenty},
    {"banner_level", &BackendOptions::bannerLevel, 0, kPlenty},
    {"rectangle_level", &BackendOptions::rectangleLevel, 0, kPlenty},
    {"interstitial_level", &BackendOptions::interstitialLevel, 0, kPlenty},
    {"interstitial_plays", &BackendOptions::interstitialPlays, -1, kPlenty},
    {"interstitial_seconds", &BackendOptions::interstitialSeconds, -1, kPlenty},
    {"promotion_ratio", &BackendOptions::promotionRatio, 0, 100},
    {"promotion_skip_seconds", &BackendOptions::promotionSkipSeconds, 0, kPlenty},
    {"friend_count", &BackendOptions::friendCount, 0, 1000},
    {"drop_percent", &BackendOptions::dropPercent, 0, 100},
    {"garble_percent", &BackendOptions::garblePercent, 0, 100},
};

struct FlagOption {
    std::string_view key;
    bool BackendOptions::*member;
};

constexpr FlagOption kFlags[] = {
    {"start_paid", &BackendOptions::startPaid},
    {"tracking_prompt", &BackendOptions::trackingPrompt},
    {"deletion_button", &BackendOptions::deletionButton},
    {"promotion_muted", &BackendOptions::promotionMuted},
    {"promotion_list", &BackendOptions::promotionList},
    {"outage", &BackendOptions::outage},
};

// Each in the order of the values that its words stand for.
constexpr std::string_view kFlagWords[] = {"false", "true"};
constexpr std::string_view kUpdateWords[] = {"none", "forced", "optional"};
constexpr std::string_view kPromotionWords[] = {"none", "image", "video", "alternate"};

// The position of the word becomes the value: for update, "optional" is at position 2, which is
// UpdateMode::Optional. For a flag, positions 0 and 1 become false and true.
template <class T>
std::optional<std::string> Choose(T& member, std::span<const std::string_view> words, std::string_view key,
                                  std::string_view value) {
    const auto word = std::ranges::find(words, value);
    if (word == words.end()) return fmt::format("{} must be one of: {}", key, fmt::join(words, ", "));
    member = static_cast<T>(word - words.begin());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> BackendOptions::Set(std::string_view key, std::string_view value) {
    if (key == "levels") {
        levelsFile = value;
        return std::nullopt;
    }
    if (key == "damaged_table_value") {
        // The first equals sign divides the place from the text, so the text may hold further
        // ones.
        const auto equals = value.find('=');
        const auto mistake = fmt::format("{} is such as /move_package/1/price=nine", key);
        if (equals == std::string_view::npos) return mistake;
        // The pointer is built only to check its syntax: /move_package/1/price parses, while
        // move_package without the leading slash throws. Whether the tables have such a place is
        // not asked here.
        try {
            backend::Json::json_pointer(std::string(value.substr(0, equals)));
        } catch (const backend::Json::exception&) {
            return mistake;
        }
        damagedTableValue = value;
        return std::nullopt;
    }
    if (key == "update") return Choose(update, kUpdateWords, key, value);
    if (key == "promotion") return Choose(promotion, kPromotionWords, key, value);

    if (const auto* flag = std::ranges::find(kFlags, key, &FlagOption::key); flag != std::end(kFlags)) {
        // Digits become words first, so that Choose needs one spelling and its message lists just
        // false and true.
        if (value == "0" || value == "1") value = kFlagWords[value == "1"];
        return Choose(this->*flag->member, kFlagWords, key, value);
    }

    const auto* option = std::ranges::find(kNumbers, key, &NumberOption::key);
    if (option == std::end(kNumbers)) return fmt::format("the backend has no option {}", key);
    const auto number = backend::ParseInteger(value);
    if (!number || *number < option->least || *number > option->most) {
        return fmt::format("{} must be a whole number from {} to {}", key, option->least, option->most);
    }
    this->*option->member = static_cast<int>(*number);
    return std::nullopt;
}

}  // namespace glacet::standin
