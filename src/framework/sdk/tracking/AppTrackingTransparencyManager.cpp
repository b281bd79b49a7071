/*
 * Decides whether the tracking prompt may appear and carries one request from question to answer.
 * Initialize reads the system's status and asks the server for the switch, which starts as off, so
 * nothing is counted or prompted before the server allows it. Request then shows the prompt,
 * OnAnswered notes that a reply came, and Tick runs the waiting callback.
 */
#include "framework/sdk/tracking/AppTrackingTransparencyManager.h"

#include "framework/sdk/Log.h"
#include "framework/sdk/tracking/AppIndexByBundleName.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "server/net/AppTrackingTransparencyServerRequest.h"

namespace glacet {

void AppTrackingTransparencyManager::RefreshStatus() {
    _currentStatus = Inject<ITrackingPrompt>().GetAuthorizationStatus();
}

void AppTrackingTransparencyManager::Initialize(Action<> callback) {
    const std::string appIndex = AppIndexByBundleName::GetAppIndex();
    if (appIndex.empty()) {
        Log::Error(
            "[AppTrackingTransparency] The app index is empty. Can't find it with bundle identifier. {}",
            Device::AppIdentifier());
        _isEnabled = false;
        return callback();
    }

    RefreshStatus();
    // The server's answer is kept for the life of the object, so later calls return at once.
    if (IsDetermined() || _serverUpdated) return callback();
    const auto takeAnswer = [this, callback](bool isEnabled) {
        _serverUpdated = true;
        _isEnabled = isEnabled;
        callback();
    };
    AppTrackingTransparencyServerRequest::Send(appIndex, Device::AppVersion(), {this, takeAnswer});
}

bool AppTrackingTransparencyManager::IsDenied() const {
    return _currentStatus == TrackingStatus::RESTRICTED || _currentStatus == TrackingStatus::DENIED;
}

bool AppTrackingTransparencyManager::CountUpToRequest() {
    if (IsDetermined() || !_isEnabled) return false;
    const int counted = Preferences().GetInt(ATTRequestCountKey);
    // With a limit of 3, a stored 0 becomes 1 and 1 becomes 2, both not due; at 2 the occasion is
    // due and the count returns to 0.
    const bool isDue = counted >= ATTRequestCount - 1;
    Preferences().SetInt(ATTRequestCountKey, isDue ? 0 : counted + 1);
    return isDue;
}

void AppTrackingTransparencyManager::Request(Action<> callback) {
    auto& prompt = Inject<ITrackingPrompt>();
    // The prompt's own status is read too, as the stored one dates from the last refresh. A second
    // request during a pending one gets its callback at once.
    const bool mayAsk = !IsDetermined() && _isEnabled && !_requestCallback &&
                        prompt.GetAuthorizationStatus() == TrackingStatus::NOT_DETERMINED;
    if (!mayAsk) return callback();
    _requestCallback = std::move(callback);
    prompt.OnAnswered.Add(this, &AppTrackingTransparencyManager::OnAnswered);
    prompt.RequestAuthorization();
}

void AppTrackingTransparencyManager::OnAnswered(TrackingStatus) {
    Inject<ITrackingPrompt>().OnAnswered.Remove(this, &AppTrackingTransparencyManager::OnAnswered);
    RefreshStatus();
    _receivedResult = true;
}

void AppTrackingTransparencyManager::Tick() {
    if (!std::exchange(_receivedResult, false)) return;
    // The callback is taken out before it runs, so it may call Request again and find none
    // pending.
    if (const auto callback = std::exchange(_requestCallback, std::nullopt)) (*callback)();
}

}  // namespace glacet
