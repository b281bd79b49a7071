/// The platform's push-messaging service. It answers on the main thread.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/Event.h"

namespace glacet {

enum class PushDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

enum class PushLogLevel { Verbose, Debug, Info, Warning, Error };

struct PushMessage {
    std::string from;
    std::vector<std::pair<std::string, std::string>> data;
    std::string rawData;
};

/// How an asynchronous operation of the service stands.
struct PushTask {
    enum class State { Running, Completed, Canceled, Faulted };

    struct Failure {
        /// Only a failure of the service itself has one.
        std::optional<std::string> errorCode;
        std::string text;
    };

    State state = State::Running;
    std::vector<Failure> failures;
};

class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;

    virtual void CheckAndFixDependencies(Action<PushDependencyStatus> callback) = 0;
    virtual void RequestPermission(Action<const PushTask&> callback) = 0;
    virtual void SetLogLevel(PushLogLevel level) = 0;

    Event<const PushMessage&> MessageReceived;
    /// The token must never reach a log.
    Event<const std::string&> TokenReceived;
};

}  // namespace glacet
