#include "standin/services/PushStandIn.h"

#include "platform/anim/Routine.h"
#include "standin/services/Failing.h"

namespace glacet::standin {

void PushStandIn::CheckAndFixDependencies(Action<PushDependencyStatus> callback) {
    After(this, NextFrame(), [callback = std::move(callback)] {
        callback(Fails("push", "dependencies") ? PushDependencyStatus::UnavailableMissing
                                               : PushDependencyStatus::Available);
    });
}

void PushStandIn::RequestPermission(Action<const PushTask&> callback) {
    After(this, NextFrame(), [this, callback = std::move(callback)] {
        if (Fails("push", "cancel")) return callback({PushTask::State::Canceled});
        if (Fails("push", "permission"))
            return callback({PushTask::State::Faulted, {{"Unknown", kToldToFail}}});
        callback({PushTask::State::Completed});

        TokenReceived.Raise("stand-in-push-token");
        const std::string text = Settings::Current().String("standin.push.message");
        if (!text.empty())
            MessageReceived.Raise({.from = "stand-in", .data = {{"text", text}}, .rawData = text});
    });
}

}  // namespace glacet::standin
