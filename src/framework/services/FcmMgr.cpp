/*
 * Checks what push messaging depends on and, only if that is available, subscribes to messages and
 * tokens, asks for permission and sets the log level. Each step is started by the one before:
 * Start requests the check, and its result arrives in OnDependenciesChecked.
 */
#include "framework/services/FcmMgr.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/inject/Container.h"

namespace glacet {
namespace {

std::string_view NameOf(PushDependencyStatus status) {
    static constexpr std::array kNames{
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
        "UnavailableUpdating", "UnavailableOther"};
    // The status serves as an index, so the names have to stay in the order of the enum. A value
    // beyond the eight names throws std::out_of_range.
    return kNames.at(static_cast<std::size_t>(status));
}

void OnMessageReceived(const PushMessage& message) {
    LogInfo("*** Received a new message from: {}", message.from);
    for (const auto& [key, value] : message.data) LogInfo("*** message data: {}:{}", key, value);
    LogInfo("*** message raw: {}", message.rawData);
}

}  // namespace

void FcmMgr::Start() {
    Inject<IPushMessaging>().CheckAndFixDependencies({this, &FcmMgr::OnDependenciesChecked});
}

void FcmMgr::OnDependenciesChecked(PushDependencyStatus status) {
    // Stored before the check below, so a failed status can be read from outside too.
    dependencyStatus = status;
    if (status != PushDependencyStatus::Available) {
        return LogError("Push messaging lacks what it depends on: {}", NameOf(status));
    }

    auto& messaging = Inject<IPushMessaging>();
    messaging.MessageReceived.Add(this, OnMessageReceived);
    // Logs that a token came, but not the token itself.
    messaging.TokenReceived.Add(this, [](const std::string&) { LogInfo("Received a registration token"); });
    LogInfo("Push messaging is initialized");
    messaging.RequestPermission(
        {this, [](const PushTask& task) { LogTaskCompletion(task, "RequestPermissionAsync"); }});
    messaging.SetLogLevel(PushLogLevel::Debug);
}

// A task in none of the three states logs nothing and gives false.
bool FcmMgr::LogTaskCompletion(const PushTask& task, std::string_view operation) {
    if (task.state == PushTask::State::Canceled) LogInfo("{} canceled.", operation);
    if (task.state == PushTask::State::Completed) LogInfo("{} completed", operation);
    if (task.state == PushTask::State::Faulted) {
        LogInfo("{} encounted an error.", operation);
        for (const PushTask::Failure& failure : task.failures) {
            // A failure with code 7 and text "x" is logged as "Error.7: x"; without a code only
            // the text appears.
            LogInfo(failure.errorCode ? fmt::format("Error.{}: {}", *failure.errorCode, failure.text)
                                      : failure.text);
        }
    }
    return task.state == PushTask::State::Completed;
}

}  // namespace glacet
