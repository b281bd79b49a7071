/*
 * Runs one exchange with the server per object: Send starts the request that the subclass builds
 * in Start, and the reply comes back to OnSuccess or OnError. Session and request replies are JSON
 * and go through ReadReply, which reports a bad reply itself and hands on a value only when all
 * went well. A download is judged by the file on disk, and an analytics record takes no callbacks.
 * While a request runs, its handlers own the protocol, so no one else has to.
 */
#include "crosspromo/network/NetworkProtocols.h"

#include "crosspromo/utils/AdTypeUtils.h"
#include "crosspromo/utils/CrossPromotionLog.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMap.h"

namespace glacet::Ombrix::CrossPromotion::inline Network::inline Protocols {
namespace {

/// Each promotion goes under the type that it names itself, whichever member it came in.
AdInfoTable PromotionsOf(const RequestResultData& result) {
    AdInfoTable promotions;
    // A reply without data is no error: the caller gets an empty table.
    if (!result.data) return promotions;
    for (const auto& record : {result.data->banner, result.data->interstitial, result.data->reward}) {
        if (!record || record->IsEmpty()) continue;
        const AdInfo adInfo(record);
        // emplace refuses a second promotion of a type already present. If the banner and reward
        // members both name the reward type, the whole reply is rejected and neither promotion is
        // used, since the exception ends up in ReadReply.
        if (!promotions.emplace(adInfo.PlacementType, adInfo).second) {
            throw MappingError(
                fmt::format("Two promotions are of the type {}", NameOf(adInfo.PlacementType)));
        }
    }
    return promotions;
}

}  // namespace

NetworkProtocol::NetworkProtocol(std::string_view name, std::string url, int timeOut,
                                 ErrorCallback errorCallback)
    : _tag(fmt::format("OCrossPromotion.{}", name)),
      _url(std::move(url)),
      _timeOut(timeOut),
      _errorCallback(std::move(errorCallback)) {}

void NetworkProtocol::Send() {
    _sending = true;
    // Each handler holds a shared pointer to this object, which keeps it alive until the reply
    // even when the caller has dropped it.
    const auto onSuccess = [self = shared_from_this()](const std::string& text) {
        // Cleared before the reply is handled, so that the exchange already counts as finished
        // when the caller's callback runs.
        self->_sending = false;
        self->OnSuccess(text);
    };
    const auto onError = [self = shared_from_this()](const std::string& error, const std::string& message) {
        self->_sending = false;
        self->OnError(fmt::format("Error: {} / Message: {}", error, message));
    };
    Start({Runtime::Current(), onSuccess}, {Runtime::Current(), onError});
}

void NetworkProtocol::OnError(const std::string& description) {
    CrossPromotionLog::DebugError("[{}.OnError] {}", _tag, description);
    _errorCallback({AdErrorType::NetworkError, description});
}

// Turns the text into what read makes of the record. An empty optional means that the error
// callback has already run, so the caller must only stop; that keeps the outcome to one callback.
// It is not the same as an empty value, such as a table without promotions.
template <class Record, class Read>
auto NetworkProtocol::ReadReply(const std::string& text, Read read)
    -> std::optional<decltype(read(Record{}))> {
    CrossPromotionLog::DebugInfo("[{}.OnSuccess] {}", _tag, text);
    if (text.empty()) {
        _errorCallback({AdErrorType::NetworkResultEmpty, "The result is empty."});
        return std::nullopt;
    }
    try {
        Record record;
        // A JSON null leaves the record as constructed, and read then treats it like any other.
        ReadJsonText(text, [&](const Json& json) {
            if (!JsonValues::IsNull(json)) record = FromJson<Record>(json);
        });
        // Has to stay inside the try: read may reject the record with a MappingError too, as
        // PromotionsOf does on a repeated type, and that is reported like malformed text.
        return read(record);
    } catch (const MappingError& failure) {
        CrossPromotionLog::Error("[{}.OnSuccess] parsing error / Result: {}", _tag, text);
        CrossPromotionLog::Error("[{}.OnSuccess] {}", _tag, failure.what());
        _errorCallback({AdErrorType::NetworkResultException,
                        fmt::format("Exception occured during parsing / {}", failure.what())});
        return std::nullopt;
    }
}

SessionProtocol::SessionProtocol(std::string url, int timeOut, RequestData requestData,
                                 SuccessCallback successCallback, ErrorCallback errorCallback)
    : NetworkProtocol("SessionProtocol", std::move(url), timeOut, std::move(errorCallback)),
      _requestData(std::move(requestData)),
      _successCallback(std::move(successCallback)) {}

void SessionProtocol::Start(ServerNetwork::OnSuccess onSuccess, ServerNetwork::OnError onError) {
    ServerNetwork::GetRequest(JoinUrl(_url, "/session"), _requestData.ToDictionary(), _timeOut,
                              std::move(onSuccess), std::move(onError));
}

void SessionProtocol::OnSuccess(const std::string& text) {
    const auto ratioOf = [](const SessionResultData& result) { return AdPlacementRatio(result); };
    // The callback runs after ReadReply has returned, outside its try, so an exception from the
    // callback is not reported as a parsing error.
    if (const auto ratio = ReadReply<SessionResultData>(text, ratioOf)) _successCallback(*ratio);
}

RequestProtocol::RequestData::RequestData(std::string key, std::string userId, std::vector<AdType> adTypes)
    : BaseRequestData(std::move(key), std::move(userId)), _adTypes(std::move(adTypes)) {}

FormFields RequestProtocol::RequestData::ToDictionary() const {
    // Works on a copy, so calling this twice does not add ad_type twice.
    FormFields parameters = BaseRequestData::ToDictionary();
    parameters.emplace_back("ad_type", AdTypeUtils::ToArrayString(_adTypes));
    return parameters;
}

RequestProtocol::RequestProtocol(std::string url, int timeOut, RequestData requestData,
                                 SuccessCallback successCallback, ErrorCallback errorCallback)
    : NetworkProtocol("RequestProtocol", std::move(url), timeOut, std::move(errorCallback)),
      _requestData(std::move(requestData)),
      _successCallback(std::move(successCallback)) {}

void RequestProtocol::Start(ServerNetwork::OnSuccess onSuccess, ServerNetwork::OnError onError) {
    ServerNetwork::GetRequest(JoinUrl(_url, "/request"), _requestData.ToDictionary(), _timeOut,
                              std::move(onSuccess), std::move(onError));
}

void RequestProtocol::OnSuccess(const std::string& text) {
    // Tests the optional, not the table: a reply without promotions still counts as a success.
    if (const auto promotions = ReadReply<RequestResultData>(text, PromotionsOf))
        _successCallback(*promotions);
}

DownloadProtocol::DownloadProtocol(std::string url, std::string storePath, std::string storeName, int timeOut,
                                   Action<> successCallback, ErrorCallback errorCallback)
    : NetworkProtocol("DownloadProtocol", std::move(url), timeOut, std::move(errorCallback)),
      _storePath(std::move(storePath)),
      _storeName(std::move(storeName)),
      _successCallback(std::move(successCallback)) {}

void DownloadProtocol::Start(ServerNetwork::OnSuccess onSuccess, ServerNetwork::OnError onError) {
    // The address is used as it is and without fields; the fourth argument is the file that
    // receives the reply.
    ServerNetwork::GetRequest(_url, {}, _timeOut, _storePath + _storeName, std::move(onSuccess),
                              std::move(onError));
}

// The text is ignored, and success means that the file exists, whatever the reply said.
void DownloadProtocol::OnSuccess(const std::string&) {
    CrossPromotionLog::DebugInfo("[{}.OnSuccess] {}", _tag, _storeName);
    const std::string path = _storePath + _storeName;
    if (Files::Exists(path)) return _successCallback();
    CrossPromotionLog::Error("[{}.OnSuccess] Fails to store data / Path: {}", _tag, path);
    // The exchange itself went through, so the failure is not reported as a NetworkError.
    _errorCallback({AdErrorType::NetworkResultException, "Exception occured during saving resource"});
}

AnalyticsProtocol::RequestData::RequestData(std::string key, std::string adId, std::string userId)
    : BaseRequestData(std::move(key), std::move(userId)), _adId(std::move(adId)) {}

FormFields AnalyticsProtocol::RequestData::ToDictionary() const {
    FormFields parameters = BaseRequestData::ToDictionary();
    parameters.emplace_back("ad_id", _adId);
    return parameters;
}

AnalyticsProtocol::AnalyticsProtocol(std::string url, std::string logType, int timeOut,
                                     std::optional<RequestData> requestData)
    : NetworkProtocol("AnalyticsProtocol", std::move(url), timeOut, {}),
      _logType(std::move(logType)),
      _requestData(std::move(requestData)) {}

void AnalyticsProtocol::Start(ServerNetwork::OnSuccess onSuccess, ServerNetwork::OnError onError) {
    // The log type is the last part of the path, so an impression goes to the address plus
    // /impression. Without request data an empty set of fields is sent.
    ServerNetwork::PutRequest(_url + '/' + _logType,
                              _requestData ? _requestData->ToDictionary() : FormFields{}, _timeOut,
                              std::move(onSuccess), std::move(onError));
}

void AnalyticsProtocol::LogOutcome(const std::string& outcome) const {
    CrossPromotionLog::DebugInfo("[{}.{}] {}", _tag, _logType, outcome);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Network::inline Protocols
