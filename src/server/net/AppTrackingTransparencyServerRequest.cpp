/*
 * Posts the game's id and version to the configuration server and reduces the answer to a yes or
 * no. Failed exchanges, unreadable bodies and other values all end as no, so the caller has a
 * single path to handle.
 */
#include "server/net/AppTrackingTransparencyServerRequest.h"

#include "framework/sdk/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonMap.h"

namespace glacet::AppTrackingTransparencyServerRequest {
namespace {

struct NetworkResultData {
    // Zero by default, which counts as a no until the server's value has been read.
    int ATT_ENABLE = 0;

    void MapJson(JsonMap& map) { map("ATT_ENABLE", ATT_ENABLE); }
};

/// Its "return_code" says nothing that counts.
struct NetworkResult {
    NetworkResultData return_data;

    void MapJson(JsonMap& map) { map("return_data", return_data); }
};

std::string ServerURL() {
    return JoinUrl(Settings::Current().String("common_config_server"),
                   "/integration-backend/Api/CommonConfig.php");
}

bool IsPromptEnabled(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        Log::Error(response.error);
        return false;
    }
    const auto reply = TryMapText<NetworkResult>(response.body);
    // Compares with exactly 1: a value of 2 is a no, just like 0.
    return reply && reply->return_data.ATT_ENABLE == 1;
}

}  // namespace

void Send(const std::string& id, const std::string& applicationVersion, Action<bool> callback) {
    const Json packet{{"game_index", id}, {"game_version", applicationVersion}};
    // The request belongs to the runtime, not to the caller, so whatever `callback` refers to must
    // still exist when the answer comes. The whole packet travels as JSON text in one form field.
    HttpClient::Current().Send(
        Runtime::Current(),
        HttpRequest::Form(HttpMethod::Post, ServerURL(), {{"packet_param", DumpJson(packet)}}),
        [callback = std::move(callback)](const HttpResponse& response) {
            // Called without a test, so `callback` must not be empty.
            callback(IsPromptEnabled(response));
        });
}

}  // namespace glacet::AppTrackingTransparencyServerRequest
