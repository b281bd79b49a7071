/// Stands in for push messaging: once permitted, it hands over a token and the text of
/// `standin.push.message`, if there is one. `standin.push.fail` is dependencies, permission or cancel.
#pragma once

#include "platform/services/PushMessaging.h"

namespace glacet::standin {

class PushStandIn final : public IPushMessaging, public Owner {
public:
    void CheckAndFixDependencies(Action<PushDependencyStatus> callback) override;
    void RequestPermission(Action<const PushTask&> callback) override;
    /// The stand-in has no log of its own.
    void SetLogLevel(PushLogLevel) override {}
};

}  // namespace glacet::standin
