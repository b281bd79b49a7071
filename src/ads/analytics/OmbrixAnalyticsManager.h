/// Sends analytics events one at a time and in order, each until the server accepts it or refuses it for
/// good. The queue is mirrored to a file, so an event may be sent twice, and is lost only to such a refusal
/// or to a queue that has grown to its bound. A sender that is destroyed sends and writes nothing more; what
/// it had not got through is in the file for its successor.
#pragma once

#include <memory>

#include "ads/analytics/OmbrixAnalyticsConfig.h"
#include "ads/analytics/OmbrixAnalyticsLocalBackUp.h"
#include "platform/reactive/Event.h"

namespace glacet {
class IAssetManager;
class IUserInformation;
struct HttpResponse;
}  // namespace glacet

namespace glacet::Ombrix::Analytics {

class IOmbrixAnalyticsManager {
public:
    virtual ~IOmbrixAnalyticsManager() = default;

    /// Logs the start of a session, if the configuration asks for that.
    virtual void Initialize() = 0;
    /// Events are dropped until the configuration has arrived, on a later frame.
    virtual void LoadConfig(std::string configFileName, Action<> loadedCallback) = 0;
    virtual void LogEvent(std::string eventName, EventParams eventParams) = 0;
};

class OmbrixAnalyticsManager final : public IOmbrixAnalyticsManager, public Owner {
public:
    /// Beyond this the oldest events are let go, so that a long outage costs neither memory nor time in
    /// rewriting the file.
    static constexpr std::size_t kMostQueuedEvents = 500;

    OmbrixAnalyticsManager(std::unique_ptr<IAssetManager> assetManager,
                           std::unique_ptr<IOmbrixAnalyticsLocalBackUp> localBackUp,
                           std::unique_ptr<IUserInformation> userInformation);
    ~OmbrixAnalyticsManager() override;

    void Initialize() override;
    void LoadConfig(std::string configFileName, Action<> loadedCallback) override;
    void LogEvent(std::string eventName, EventParams eventParams) override;

    /// Takes over the saved queue, and reports a new installation.
    void SetUpConfig(OmbrixAnalyticsConfig config);

private:
    /// Logs an error in the name of `operation` if it is not usable.
    [[nodiscard]] bool CheckConfig(std::string_view operation) const;
    void RestoreSendEvent();
    void LogRegisteredEvent();

    void SendEvent(AppEventData event);
    int GetNetIndex();
    /// Whether it let go of any.
    bool KeepWithinBound();
    void SendEventData();
    void OnAttemptEnded(const HttpResponse& response);
    void SaveAndGoOn();

    std::unique_ptr<IAssetManager> _assetManager;
    std::unique_ptr<IOmbrixAnalyticsLocalBackUp> _localBackUp;
    std::unique_ptr<IUserInformation> _userInformation;
    OmbrixAnalyticsConfig _config;

    /// The head stays in the queue while it is being sent.
    AppEventQueue _sendDataList;
    /// Owns the request that is out, or the wait before the next.
    Scope _attempt;
    bool _isSending = false;
    int _retryCount = 0;
    int _eventIndex = 0;
};

}  // namespace glacet::Ombrix::Analytics
