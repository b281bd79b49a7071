/*
 * Queues each request with its result stream and sends only the front one, so at most one is in
 * flight. `Send` appends and starts an idle queue; `OnResponse` publishes the reply, removes the
 * entry and starts the next. The envelope is built in `Request`, not in `Send`, so a request that
 * had to wait carries the login and token of the moment it leaves.
 */
#include "server/net/Sender_RxHttp.h"

#include <limits>

#include "framework/app/CoreServices.h"
#include "framework/ui/popups/ConnectionFailure.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Json.h"
#include "server/account/LoginKind.h"
#include "server/account/apple/AppleLoginMgr.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/net/AppInfo.h"
#include "server/net/Wire.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

constexpr int kIndent = 2;

/// The envelope, as things stand when the request leaves.
struct NetDefaultInfo {
    explicit NetDefaultInfo(const INetParam& param) {
        const LoginKind kind = CurrentLoginKind();
        identifier = IdentifierOf(kind);
        provider = ProviderOf(kind);
        // Under an Apple login only an `Auth` packet carries the token; for its other packets, and
        // for logins of neither kind, the field stays empty.
        if (kind == LoginKind::FACE_BOOK) {
            access_token = FacebookManager::Instance()->AccessToken();
        } else if (kind == LoginKind::APPLE && dynamic_cast<const Protocols::Auth*>(&param)) {
            access_token = AppleLoginMgr::Instance()->AccessToken();
        }
    }

    void MapJson(JsonMap& map) {
        map("identifier", identifier);
        map("provider", provider);
        map("access_token", access_token);
        map("device", device);
        map("device_id", device_id);
        map("userversion", userversion);
        map("zip", zip);
    }

    std::string identifier;
    std::string provider;
    std::string access_token;
    /// The server expects this of every platform.
    std::string device = "android";
    std::string device_id = Device::UniqueIdentifier();
    std::string userversion = CoreServices::Info()->InAppVersion();
    std::string zip = "0";
};

}  // namespace

NetResultStream Sender_RxHttp::Send(const std::string& serverUrl, std::shared_ptr<const INetParam> param,
                                    NetFailure failure) {
    // Nothing is queued and the caller gets a null stream, which must be checked before
    // subscribing.
    if (!param || serverUrl.empty()) return nullptr;
    auto results = std::make_shared<Subject<NetResult>>();
    // Pushed before the size is tested: a size of 1 then means that nothing else was in flight.
    _sendInfos.push_back({GetNewIdx(), serverUrl, results, std::move(param), failure});
    if (_sendInfos.size() == 1) Request(_sendInfos.front());
    return results;
}

int Sender_RxHttp::GetNewIdx() {
    // Tested before adding, because overflow of a signed int is undefined.
    _idx = _idx == std::numeric_limits<int>::max() ? 1 : _idx + 1;
    return _idx;
}

void Sender_RxHttp::Request(const SendInfo& info) {
    Json packet = ToJson(NetDefaultInfo(*info.Param));
    // Fields of the packet replace envelope fields of the same name.
    packet.update(info.Param->GetJObject());
    HttpClient::Current().Send(
        this, MakePacketRequest(info.ServerUr + info.Param->GetEndPoint(), DumpJson(packet, kIndent)),
        [this](const HttpResponse& response) { OnResponse(response); });
}

void Sender_RxHttp::OnResponse(const HttpResponse& response) {
    // The entry stays in the queue while its handlers run, so that what they send waits its turn.
    const SendInfo info = _sendInfos.front();
    const std::string& endPoint = info.Param->GetEndPoint();
    if (response.IsSuccess()) {
        info.RxResult->OnNext({info.Idx, endPoint, NetStatusType::OK, RewriteEmptyLists(response.body)});
    }
    // Runs on failure too, so a subscriber that sees completion without a value knows that no good
    // answer came.
    info.RxResult->OnCompleted();

    // `info` is a copy, so the stream and the parameter outlive this removal.
    _sendInfos.pop_front();
    if (!_sendInfos.empty()) Request(_sendInfos.front());

    if (response.IsSuccess()) return;
    LogWarning("Sender_RxHttp / {} failed: Code {}, {}", endPoint,
               response.result == HttpResult::ProtocolError ? response.status : NetResult::kUnreadable,
               response.error);
    if (info.Failure == NetFailure::Told) ConnectionFailure::ShowNoAnswer();
}

}  // namespace glacet
