/// The file that carries unsent analytics events over to the next run.
#pragma once

#include <filesystem>

#include "ads/analytics/AppEventRecords.h"

namespace glacet::Ombrix::Analytics {

class IOmbrixAnalyticsLocalBackUp {
public:
    virtual ~IOmbrixAnalyticsLocalBackUp() = default;

    virtual AppEventQueue LoadRestoreData() = 0;
    virtual void SaveRestoreFile(const AppEventQueue& queue) = 0;
};

class OmbrixAnalyticsLocalBackUp final : public IOmbrixAnalyticsLocalBackUp {
public:
    OmbrixAnalyticsLocalBackUp();

    /// A file that cannot be understood is set aside as "<name>.corrupt", and gives an empty queue.
    AppEventQueue LoadRestoreData() override;
    /// A failure is logged, and leaves the file as it was.
    void SaveRestoreFile(const AppEventQueue& queue) override;

private:
    void SetAside() const;

    std::filesystem::path _restoreFilePath;
};

}  // namespace glacet::Ombrix::Analytics
