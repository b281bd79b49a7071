#include <algorithm>

#include <fmt/format.h>

#include "standin/backend/Servers.h"

namespace glacet::standin::backend {
namespace {

constexpr std::string_view kPromotedName = "Puffin Post";
constexpr std::string_view kPromotedCode = "PP";
constexpr std::string_view kPromotedStoreId = "com.ombrix.puffinpost";

struct Creative {
    int id;
    std::string_view format;
    bool isVideo;
    std::string_view file;
};

constexpr Creative kCreatives[] = {
    {101, "banner", false, "banner.png"},       {201, "interstitial", false, "poster.png"},
    {202, "interstitial", true, "trailer.mp4"}, {301, "reward", false, "poster.png"},
    {302, "reward", true, "trailer.mp4"},
};

constexpr std::string_view kRecords[] = {"loaded", "impression", "skip", "finish", "click"};
constexpr std::string_view kListActions[] = {"install", "hit", "impression"};

template <class Words>
bool IsAmong(const Words& words, std::string_view word) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

/// The test server asks for no key.
bool IsLetIn(const World& world, const Request& request, std::string_view key) {
    return request.path.starts_with("/dev/") || (!key.empty() && IsAmong(world.options.promotionKeys, key));
}

std::string StoreUrl(const World& world) {
    return fmt::format("{}/store/{}", world.origin, kPromotedStoreId);
}

/// The next creative of a format: of the wanted medium, or its only one. Null for an unknown format.
const Creative* NextCreative(World& world, std::string_view format) {
    const Creative* first = std::ranges::find(kCreatives, format, &Creative::format);
    const PromotionKind kind = world.options.promotion;
    if (first == std::end(kCreatives) || kind == PromotionKind::None) return nullptr;

    const int served = world.promotionsServedByFormat[std::string(format)]++;
    const bool video = kind == PromotionKind::Video || (kind == PromotionKind::Alternate && served % 2 == 1);
    const Creative* wanted = std::ranges::find_if(kCreatives, [&](const Creative& creative) {
        return creative.format == format && creative.isVideo == video;
    });
    return wanted == std::end(kCreatives) ? first : wanted;
}

Json AdRecord(const World& world, const Creative& creative) {
    return {{"ad_id", creative.id},
            {"destination_app_name", kPromotedName},
            {"landing_type", "store"},
            {"landing_destination", StoreUrl(world)},
            {"impression_postback", fmt::format("{}/v1/postback/{}", world.origin, creative.id)},
            {"placement_type", creative.format},
            {"skippable_after", world.options.promotionSkipSeconds},
            {"start_as_muted", world.options.promotionMuted ? 1 : 0},
            {"resource_type", creative.isVideo ? "video" : "image"},
            // The client caches by file name and deletes the file with its ad, so no two ads share a name.
            {"resource_url", fmt::format("{}/media/{}-{}", world.origin, creative.id, creative.file)}};
}

}  // namespace

Reply ServePromotionQuery(World& world, const Request& request, std::string_view rest) {
    if (!IsLetIn(world, request, request.Field("key"))) return Reply::Error(status::kForbidden, "Wrong key.");
    if (rest == "session") {
        const int ratio = world.options.promotionRatio;
        return Reply::Of({{"data",
                           {{"banner_placement_ratio", ratio},
                            {"interstitial_placement_ratio", ratio},
                            {"reward_placement_ratio", ratio}}}});
    }
    if (rest != "request") return Reply::Error(status::kNotFound, "No such query.");

    const std::string formats = request.Field("ad_type");
    Json ads = Json::object();
    for (const std::string_view format : Split(formats, ",")) {
        if (const Creative* creative = NextCreative(world, format)) {
            ads[std::string(format)] = AdRecord(world, *creative);
        }
    }
    return Reply::Of({{"data", std::move(ads)}});
}

Reply ServePromotionRecord(World& world, const Request& request, std::string_view rest) {
    if (rest.starts_with("postback/")) return Reply::Accepted();
    if (!IsAmong(kRecords, rest)) return Reply::Error(status::kNotFound, "No such record.");
    const Json record = ParseObject(request.body);
    if (!IsLetIn(world, request, Text(record, "key"))) return Reply::Error(status::kForbidden, "Wrong key.");
    if (std::ranges::find(kCreatives, Integer(record, "ad_id"), &Creative::id) == std::end(kCreatives)) {
        return Reply::Error(status::kBadRequest, "No such ad.");
    }
    return Reply::Accepted();
}

Reply ServePromotionList(World& world, const Request& request, std::string_view) {
    const std::string from = request.Field("from");
    if (from.empty() || request.Field("data") != "json")
        return Reply::Error(status::kBadRequest, "Bad form.");
    Json list = Json::array();
    if (world.options.promotionList) {
        list.push_back({{"id", "1"},
                        {"creative_id", "1"},
                        {"container_app", from},
                        {"destination_app", kPromotedCode},
                        {"icon_url", world.origin + "/media/icon.png"},
                        {"image_url", world.origin + "/media/card.png"},
                        {"type", "icon"},
                        {"impression_rate", "100"},
                        {"store_url", StoreUrl(world)},
                        {"store_id", kPromotedStoreId}});
    }
    return Reply::Of(list);
}

Reply ServePromotionLog(World&, const Request& request, std::string_view) {
    const bool complete = !request.Field("id").empty() && IsAmong(kListActions, request.Field("action"));
    return complete ? Reply::Accepted() : Reply::Error(status::kBadRequest, "Bad form.");
}

Reply ServeStorePage(World&, const Request&, std::string_view) {
    return {.contentType = "text/html; charset=utf-8",
            .body = fmt::format(R"(<!doctype html><title>{0}</title>
<body style="font-family: sans-serif; text-align: center"><img src="/media/card.png" alt="{0}">
<p>This page stands in for an app store. {0} is an invented game.</p></body>)",
                                kPromotedName)};
}

Reply ServeMedia(World& world, const Request&, std::string_view rest) {
    if (const std::size_t dash = rest.find('-'); dash != std::string_view::npos) rest.remove_prefix(dash + 1);
    std::optional<std::string> bytes = world.assets.Media(rest);
    if (!bytes) return Reply::Error(status::kNotFound, "No such file.");
    return {.contentType = rest.ends_with(".mp4") ? "video/mp4" : "image/png", .body = std::move(*bytes)};
}

}  // namespace glacet::standin::backend
