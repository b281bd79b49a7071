#include "ads/analytics/OmbrixAnalyticsManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "ads/analytics/AppEventConst.h"
#include "framework/sdk/IAssetManager.h"
#include "framework/sdk/Log.h"
#include "framework/sdk/identity/IUserInformation.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/KeyValueStore.h"

namespace glacet::Ombrix::Analytics {
namespace {

constexpr std::string_view RegisteredEventRecordDataKey = "ombrix_app_event_registered_event";

constexpr int kFirstErrorStatus = 400;
constexpr int kFirstServerError = 500;

bool IsAccepted(const HttpResponse& response) {
    return response.IsSuccess() ||
           (response.result == HttpResult::ProtocolError && response.status < kFirstErrorStatus);
}

/// No retry mends a record that the server has found fault with. These refusals speak instead of the key, the
/// address or the moment, and every record after it would meet them alike.
bool IsRefusedForGood(const HttpResponse& response) {
    constexpr std::array kPassingRefusals{401, 403, 404, 408, 429};
    const int status = response.status;
    if (response.result != HttpResult::ProtocolError || status < kFirstErrorStatus) return false;
    return status < kFirstServerError &&
           std::ranges::find(kPassingRefusals, status) == kPassingRefusals.end();
}

}  // namespace

OmbrixAnalyticsManager::OmbrixAnalyticsManager(std::unique_ptr<IAssetManager> assetManager,
                                               std::unique_ptr<IOmbrixAnalyticsLocalBackUp> localBackUp,
                                               std::unique_ptr<IUserInformation> userInformation)
    : _assetManager(std::move(assetManager)),
      _localBackUp(std::move(localBackUp)),
      _userInformation(std::move(userInformation)) {}

OmbrixAnalyticsManager::~OmbrixAnalyticsManager() = default;

void OmbrixAnalyticsManager::Initialize() {
    if (!CheckConfig("Initialize") || !_config.SendSessionStartEvent) return;
    if (_config.IgnoreUserIdForSessionStartEvent || _userInformation->IsUserIdValid()) {
        LogEvent(AppEventConst::SessionStart, std::nullopt);
    }
}

void OmbrixAnalyticsManager::LoadConfig(std::string configFileName, Action<> loadedCallback) {
    const auto onLoaded = [this,
                           loadedCallback = std::move(loadedCallback)](const OmbrixAnalyticsConfig* config) {
        SetUpConfig(config ? *config : OmbrixAnalyticsConfig{});
        loadedCallback();
    };
    _assetManager->LoadAsset<OmbrixAnalyticsConfig>(std::move(configFileName), {}, {this, onLoaded});
}

void OmbrixAnalyticsManager::LogEvent(std::string eventName, EventParams eventParams) {
    if (!CheckConfig("LogEvent")) return;
    SendEvent({std::move(eventName), _userInformation->UserId(), _userInformation->PUserId(),
               std::move(eventParams)});
}

void OmbrixAnalyticsManager::SetUpConfig(OmbrixAnalyticsConfig config) {
    _config = std::move(config);
    // An attempt that went on would take the wrong entry off the restored queue.
    _attempt.Restart();
    _isSending = false;
    RestoreSendEvent();
    LogRegisteredEvent();
}

bool OmbrixAnalyticsManager::CheckConfig(std::string_view operation) const {
    if (!_config.IsUsable())
        Log::Error("[OmbrixAnalyticsManager.{}] Config file is not loaded properly.", operation);
    return _config.IsUsable();
}

void OmbrixAnalyticsManager::RestoreSendEvent() {
    AppEventQueue restored = _localBackUp->LoadRestoreData();
    if (restored.empty()) return;
    _sendDataList = std::move(restored);
    _eventIndex = 1;
    for (const auto& entry : _sendDataList) {
        if (entry) _eventIndex = std::max(_eventIndex, entry->Index);
    }
    if (KeepWithinBound()) _localBackUp->SaveRestoreFile(_sendDataList);
    SendEventData();
}

void OmbrixAnalyticsManager::LogRegisteredEvent() {
    if (!CheckConfig("Initialize") || !_config.SendRegisteredEvent) return;
    if (Preferences().GetInt(RegisteredEventRecordDataKey) == 1) return;
    SendEvent({AppEventConst::Register, std::nullopt, Device::UniqueIdentifier(), std::vector<EventParam>{}});
    Preferences().SetInt(RegisteredEventRecordDataKey, 1);
}

void OmbrixAnalyticsManager::SendEvent(AppEventData event) {
    if (event.EventName.empty()) return Log::Error("[OmbrixAnalyticsManager.SendEvent] EventName is Empty!");
    if (_config.APIKey.empty()) {
        return Log::Error("[OmbrixAnalyticsManager.SendEvent] Config is Null or ApiKey is Empty!");
    }
    _sendDataList.emplace_back(AppEventSend{GetNetIndex(), std::move(event)});
    KeepWithinBound();
    _localBackUp->SaveRestoreFile(_sendDataList);
    SendEventData();
}

int OmbrixAnalyticsManager::GetNetIndex() {
    _eventIndex = _eventIndex == std::numeric_limits<int>::max() ? 1 : _eventIndex + 1;
    return _eventIndex;
}

bool OmbrixAnalyticsManager::KeepWithinBound() {
    if (_sendDataList.size() <= kMostQueuedEvents) return false;
    // The entry in flight is taken off the head when it is answered.
    const auto oldest = _sendDataList.begin() + (_isSending ? 1 : 0);
    const auto surplus = static_cast<std::ptrdiff_t>(_sendDataList.size() - kMostQueuedEvents);
    _sendDataList.erase(oldest, oldest + surplus);
    Log::Warning("[OmbrixAnalyticsManager.SendEvent] The queue is full; events dropped, oldest first: {}",
                 surplus);
    return true;
}

void OmbrixAnalyticsManager::SendEventData() {
    if (_sendDataList.empty() || _isSending || !_config.IsUsable()) return;
    const std::optional<AppEventSend>& head = _sendDataList.front();
    // An entry without a name would be refused for ever, and hold up all the rest.
    if (!head || head->EventData.EventName.empty()) {
        Log::Warning("Remove Null Data");
        _sendDataList.erase(_sendDataList.begin());
        return;
    }

    _isSending = true;
    HttpRequest request = HttpRequest::WithJson(HttpMethod::Put, _config.URL, head->ToByteEventParams());
    request.SetHeader("x-api-key", _config.APIKey);
    HttpClient::Current().Send(_attempt, std::move(request),
                               [this](const HttpResponse& response) { OnAttemptEnded(response); });
}

void OmbrixAnalyticsManager::OnAttemptEnded(const HttpResponse& response) {
    const bool isRefused = IsRefusedForGood(response);
    if (isRefused) {
        Log::Warning("[OmbrixAnalyticsManager.SendEvent] The server refused {} ({}): it is dropped.",
                     _sendDataList.front()->EventData.EventName, response.status);
    }
    if (IsAccepted(response) || isRefused) {
        _retryCount = 0;
        _sendDataList.erase(_sendDataList.begin());
        SaveAndGoOn();
    } else {
        ++_retryCount;
        After(_attempt, Seconds(double{_config.RetryDuration} * _retryCount), [this] { SaveAndGoOn(); });
    }
}

void OmbrixAnalyticsManager::SaveAndGoOn() {
    _isSending = false;
    SendEventData();
    _localBackUp->SaveRestoreFile(_sendDataList);
}

}  // namespace glacet::Ombrix::Analytics
