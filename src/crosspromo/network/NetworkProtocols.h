/// One class for each kind of exchange with the cross-promotion server. An object is made for one exchange,
/// as a shared pointer, and keeps itself alive until that has ended.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/data/AdInfo.h"
#include "crosspromo/network/BaseRequestData.h"
#include "crosspromo/network/ServerNetwork.h"

namespace glacet::Ombrix::CrossPromotion::inline Network::inline Protocols {

class INetworkProtocol {
public:
    virtual ~INetworkProtocol() = default;

    virtual void Send() = 0;
    /// False again before any callback runs.
    [[nodiscard]] virtual bool IsSending() const = 0;
};

class NetworkProtocol : public INetworkProtocol, public std::enable_shared_from_this<NetworkProtocol> {
public:
    void Send() final;
    [[nodiscard]] bool IsSending() const final { return _sending; }

protected:
    /// `name` goes into the tag of its log lines.
    NetworkProtocol(std::string_view name, std::string url, int timeOut, ErrorCallback errorCallback);

    /// Gives what `read` makes of the reply, or reports why there is nothing. `read` may throw
    /// `MappingError`.
    template <class Record, class Read>
    auto ReadReply(const std::string& text, Read read) -> std::optional<decltype(read(Record{}))>;

    std::string _tag;
    std::string _url;
    int _timeOut;
    ErrorCallback _errorCallback;

private:
    virtual void Start(ServerNetwork::OnSuccess onSuccess, ServerNetwork::OnError onError) = 0;
    virtual void OnSuccess(const std::string& text) = 0;
    virtual void OnError(const std::string& description);

    bool _sending = false;
};

class SessionProtocol final : public NetworkProtocol {
public:
    using RequestData = BaseRequestData;
    using SuccessCallback = Action<const AdPlacementRatio&>;

    SessionProtocol(std::string url, int timeOut, RequestData requestData, SuccessCallback successCallback,
                    ErrorCallback errorCallback);

private:
    void Start(ServerNetwork::OnSuccess onSuccess, ServerNetwork::OnError onError) override;
    void OnSuccess(const std::string& text) override;

    RequestData _requestData;
    SuccessCallback _successCallback;
};

class RequestProtocol final : public NetworkProtocol {
public:
    class RequestData final : public BaseRequestData {
    public:
        RequestData(std::string key, std::string userId, std::vector<AdType> adTypes);
        [[nodiscard]] FormFields ToDictionary() const override;

    private:
        std::vector<AdType> _adTypes;
    };

    using SuccessCallback = Action<const AdInfoTable&>;

    RequestProtocol(std::string url, int timeOut, RequestData requestData, SuccessCallback successCallback,
                    ErrorCallback errorCallback);

private:
    void Start(ServerNetwork::OnSuccess onSuccess, ServerNetwork::OnError onError) override;
    void OnSuccess(const std::string& text) override;

    RequestData _requestData;
    SuccessCallback _successCallback;
};

class DownloadProtocol final : public NetworkProtocol {
public:
    /// `storePath` ends in "/".
    DownloadProtocol(std::string url, std::string storePath, std::string storeName, int timeOut,
                     Action<> successCallback, ErrorCallback errorCallback);

private:
    void Start(ServerNetwork::OnSuccess onSuccess, ServerNetwork::OnError onError) override;
    void OnSuccess(const std::string& text) override;

    std::string _storePath;
    std::string _storeName;
    Action<> _successCallback;
};

/// Its outcome is only logged.
class AnalyticsProtocol final : public NetworkProtocol {
public:
    class RequestData final : public BaseRequestData {
    public:
        RequestData(std::string key, std::string adId, std::string userId);
        [[nodiscard]] FormFields ToDictionary() const override;

    private:
        std::string _adId;
    };

    /// A postback has neither a log type nor request data.
    AnalyticsProtocol(std::string url, std::string logType, int timeOut,
                      std::optional<RequestData> requestData);

private:
    void Start(ServerNetwork::OnSuccess onSuccess, ServerNetwork::OnError onError) override;
    void OnSuccess(const std::string& text) override { LogOutcome(text); }
    void OnError(const std::string& description) override { LogOutcome(description); }
    void LogOutcome(const std::string& outcome) const;

    std::string _logType;
    std::optional<RequestData> _requestData;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Network::inline Protocols
