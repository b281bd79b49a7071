/// Sets push messaging up when its object starts. What arrives is only written to the log.
#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/services/PushMessaging.h"

namespace glacet {

class FcmMgr final : public Component {
public:
    /// Logs how the operation ended, and says whether it completed.
    static bool LogTaskCompletion(const PushTask& task, std::string_view operation);

    PushDependencyStatus dependencyStatus = PushDependencyStatus::UnavailableOther;

private:
    void Start() override;
    void OnDependenciesChecked(PushDependencyStatus status);
};

}  // namespace glacet
