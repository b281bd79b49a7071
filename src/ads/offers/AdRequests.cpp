/*
 * Sends the catalogue query and the reward claim to the ad-reward server and turns each answer
 * into a callback. The query reads the setting afresh each time, while a claim takes everything
 * but the uid from the host and context copied at construction. Both report an unsuccessful
 * response through the callback: null for the catalogue, false for the claim.
 */
#include "ads/offers/AdRequests.h"

#include "ads/offers/AdSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonMap.h"

namespace glacet::OmbrixAds {
namespace {

constexpr const char* kPlatform = "mobile";

/// The body of a claim.
struct SendJson {
    Context context;
    Data::Item req;

    void MapJson(JsonMap& map) { map("context", context)("req", req); }
};

std::optional<Data::AdsResData> ReadCatalogue(const HttpResponse& response) {
    if (response.result == HttpResult::TimedOut) {
        LogError("AdInfoRequest / Callback_Response / AdInfoRequest Timeout!");
    }
    if (!response.IsSuccess()) return std::nullopt;
    // The outer optional is empty when the body cannot be mapped, and the inner one can be empty
    // on its own. Flattening them leaves the caller a single failure to test.
    return TryMapText<std::optional<Data::AdsResData>>(response.body).value_or(std::nullopt);
}

// A protocol error passes without a log line; a timeout has its own message, and other failures
// log the body.
void LogClaimFailure(const HttpResponse& response) {
    if (response.result == HttpResult::TimedOut) {
        LogError("AdRewardRequest / Callback_Response / AdInfoRequest Timeout!");
    } else if (response.result != HttpResult::ProtocolError) {
        LogError("AdRewardRequest / Callback_Response / Error: {}", response.body);
    }
}

}  // namespace

void AdInfoRequest::Send(const IAdSetting& setting, Action<const Data::AdsResData*> callback) {
    const FormFields query{{"uid", setting.GetUid()},
                           {"game", setting.GetGameType()},
                           {"server_type", setting.GetServerType()},
                           {"user_type", setting.GetUserType()},
                           {"platform", kPlatform}};
    HttpRequest request = HttpRequest::Get(WithQuery(JoinUrl(setting.GetServerUrl(), "loadInfo"), query));
    request.SetHeader("Content-Type", "application/json");
    HttpClient::Current().Send(Runtime::Current(), std::move(request),
                               [callback = std::move(callback)](const HttpResponse& response) {
                                   const auto catalogue = ReadCatalogue(response);
                                   // The catalogue lives only as long as this call, so a callee
                                   // that needs it later has to copy it.
                                   callback(catalogue ? &*catalogue : nullptr);
                               });
}

Context::Context(const IAdSetting& setting)
    : uid(setting.GetUid()),
      game(setting.GetGameType()),
      platform(kPlatform),
      server_type(setting.GetServerType()),
      user_type(setting.GetUserType()) {}

void Context::MapJson(JsonMap& map) {
    map("uid", uid)("game", game)("platform", platform)("server_type", server_type)("user_type", user_type);
}

// The host and the context are read through `_setting`, so it has to stay the first member
// declared, and it must not be null.
AdRewardRequest::AdRewardRequest(std::shared_ptr<const IAdSetting> setting)
    : _setting(std::move(setting)), _serverUrl(_setting->GetServerUrl()), _context(*_setting) {}

void AdRewardRequest::Send(const Data::Item* item, Action<bool> callback) {
    if (!item) {
        LogError("AdRewardRequest / Context(Ok, Item(Null)");
        return callback(false);
    }
    // The player may have changed since the context was made, so the uid is read again before the
    // body is written.
    _context.uid = _setting->GetUid();
    // The body is already text when the request leaves, so the catalogue that owns the item may be
    // replaced while the claim is under way.
    HttpRequest request = HttpRequest::WithJson(HttpMethod::Post, JoinUrl(_serverUrl, "requestAdReward"),
                                                DumpJson(ToJson(SendJson{_context, *item})));
    HttpClient::Current().Send(this, std::move(request),
                               [callback = std::move(callback)](const HttpResponse& response) {
                                   if (!response.IsSuccess()) LogClaimFailure(response);
                                   callback(response.IsSuccess());
                               });
}

}  // namespace glacet::OmbrixAds
