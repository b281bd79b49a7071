/*
 * Start sends the authentication and the user data request through a manager of its own, whose
 * sender posts them directly. The sender puts the reply on the result stream that belongs to the
 * request's record, and completes that stream whether or not a reply came. Start's subscriptions
 * log the data as it arrives, and use the completion of the first stream to subscribe to the
 * second once more.
 */
#include "devtools/scenes/TestMain2.h"

#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Json.h"
#include "server/net/Wire.h"

namespace glacet {
namespace {

// The fields both requests share; the derived records add nothing but their end point. The account
// values are read from the settings when a record is made.
struct TestAccountParam : NetJSonParam {
    explicit TestAccountParam(std::string endPoint) : NetJSonParam(std::move(endPoint)) {}

    void MapJson(JsonMap& map) override {
        map("provider", provider)("identifier", identifier)("access_token", access_token);
        map("device_id", device_id)("device", device)("userversion", userversion)("zip", zip);
    }

    std::string provider = "APPLE";
    std::string identifier = Settings::Current().String("protocol_test.apple_user_id");
    std::string access_token = Settings::Current().String("protocol_test.apple_identity_token");
    std::string device_id = Device::AppIdentifier();
    std::string device = "ios";
    std::string userversion = "2.0.8";
    std::string zip = "0";
};

struct AuthParam final : TestAccountParam {
    AuthParam() : TestAccountParam("ma_get_user_auth.php") {}
};

struct UserInfoParam final : TestAccountParam {
    UserInfoParam() : TestAccountParam("ma_get_user_data.php") {}
};

}  // namespace

NetResultStream TestMain2::Rxsender::Send(const std::string& serverUrl,
                                          std::shared_ptr<const INetParam> param, NetFailure /*failure*/) {
    const std::string url = serverUrl + param->GetEndPoint();
    Json fields = ToJson(param->GetData().value_or(KeyedList<std::string>()));
    // The body is written out before the token is erased below, so the server receives the token
    // while the logged parameters lack it.
    HttpRequest request = MakePacketRequest(url, DumpJson(fields));
    fields.erase("access_token");
    LogInfo("[NetIdx {}], Url: {}, Param: {}", _idx, url, DumpJson(fields));

    // Capturing the record keeps it, and the stream it gives out, alive until the reply is
    // handled.
    HttpClient::Current().Send(this, std::move(request), [this, url, param](const HttpResponse& response) {
        LogInfo("OnFinishRequest / Url: {}", url);
        // Status 0 means that no reply came at all. Any other status is passed on with its body.
        if (response.status == 0) {
            LogWarning("No reply came: {}", response.error);
        } else {
            param->rxResult()->OnNext({_idx, param->GetEndPoint(), NetStatusType::OK, response.body});
        }
        // Also runs after a failure, since a subscriber that waits for completion would otherwise
        // never go on.
        param->rxResult()->OnCompleted();
        ++_idx;
    });
    return param->rxResult();
}

void TestMain2::Start() {
    // The manager needs its server and sender before the first Send.
    _mgr.Init(Settings::Current().String("protocol_test.server"), std::make_unique<Rxsender>());
    const NetResultStream authStream = _mgr.Send(AuthParam());
    const NetResultStream getUserStream = _mgr.Send(UserInfoParam());

    const auto logData = [](const NetResult& result) { LogInfo(result.Data); };
    getUserStream->Subscribe(this, logData);
    getUserStream->WhenCompleted(this, [] { LogInfo("getUserStream Complete"); });
    authStream->Subscribe(this, logData);

    // One stream after the other: user data that overtakes the authentication is not passed on.
    const auto logComplete = [](const NetResult&) { LogInfo("Complete"); };
    authStream->Subscribe(this, logComplete);
    // The stream and the handler are locals of Start, so the callback holds copies of them.
    authStream->WhenCompleted(this, [=, this] { getUserStream->Subscribe(this, logComplete); });
    LogInfo("authStream Complete");
}

}  // namespace glacet
