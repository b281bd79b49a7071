/// How the stand-in servers behave. The name after a member is its key for `Set`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glacet::standin {

/// What the version check answers. The values are those on the wire.
enum class UpdateMode { None = 0, Forced = 1, Optional = 2 };

/// The medium of the house ad that the cross-promotion server hands out.
enum class PromotionKind { None, Image, Video, Alternate };

struct BackendOptions {
    /// Holds the database, `backend.sqlite`. While it is empty the database lives in memory.
    std::filesystem::path dataFolder;
    /// Holds `data/catalogue/`, `levels/` and `promo/`.
    std::filesystem::path assetsFolder;
    /// levels: a catalogue to serve in place of the game's own levels. It is read once, like the folders.
    std::filesystem::path levelsFile;
    std::uint64_t seed = 1;
    /// Unix time in seconds, asked for on the servers' thread. The system's clock while it is unset.
    std::function<std::int64_t()> now;

    std::string analyticsKey;                ///< The only "x-api-key" that is let in.
    std::vector<std::string> promotionKeys;  ///< The cross-promotion SDK keys that are let in.
    /// The game is played on another game server, whose players the ad-reward server takes on trust.
    bool playersAreElsewhere = false;

    int startLevel = 1;      ///< start_level: where a new account stands, as by `Backend::SetProgress`.
    int startStars = 1;      ///< start_stars: on each level below `startLevel`.
    int startCoins = 3000;   ///< start_coins
    int startGems = 50;      ///< start_gems
    int startItems = 3;      ///< start_items: of each in-game item.
    bool startPaid = false;  ///< start_paid: a new account counts as having paid.

    UpdateMode update = UpdateMode::None;  ///< update: none, optional or forced.
    bool trackingPrompt = true;            ///< tracking_prompt

    bool deletionButton = true;  ///< deletion_button
    int deletionDays = 12;       ///< deletion_days
    int deletionSeconds = 0;     ///< deletion_seconds: above 0, the real wait in place of the days.

    int bannerLevel = 11;           ///< banner_level: the first level with a banner; 0 for none at all.
    int rectangleLevel = 11;        ///< rectangle_level: likewise.
    int interstitialLevel = 11;     ///< interstitial_level: likewise.
    int interstitialPlays = 3;      ///< interstitial_plays: level starts between two; negative for no count.
    int interstitialSeconds = 600;  ///< interstitial_seconds: time between two; negative for no timer.

    PromotionKind promotion = PromotionKind::Alternate;  ///< promotion: none, image, video or alternate.
    int promotionRatio = 25;       ///< promotion_ratio: the percentage of shows that use a house ad.
    int promotionSkipSeconds = 3;  ///< promotion_skip_seconds: 0 for an ad that cannot be skipped.
    bool promotionMuted = false;   ///< promotion_muted
    bool promotionList = true;     ///< promotion_list: the older list server names an app.

    int friendCount = 7;  ///< friend_count: 0 to 1000.

    /// damaged_table_value: "/TABLE/ID/FIELD=TEXT" serves the game's tables with that text in place of the
    /// value there, if there is one.
    std::string damagedTableValue;

    int dropPercent = 0;    ///< drop_percent: the share of requests whose connection is dropped.
    int garblePercent = 0;  ///< garble_percent: the share of replies that are damaged.
    bool outage = false;    ///< outage: every connection is dropped.

    /// Sets one member from text; flags are "true", "false", "1" or "0".
    /// Returns what is wrong with the key or the value, or nothing when it was taken.
    [[nodiscard]] std::optional<std::string> Set(std::string_view key, std::string_view value);
};

}  // namespace glacet::standin
