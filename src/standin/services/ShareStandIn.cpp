#include "standin/services/ShareStandIn.h"

#include "platform/core/Log.h"
#include "standin/services/Dialog.h"
#include "standin/services/Failing.h"

namespace glacet::standin {

void ShareStandIn::Share(const SharedFile& shared) {
    if (Fails("share", "open")) return LogError("The share sheet cannot be opened. {}", kToldToFail);
    ShowDialog({.service = "Share sheet",
                .title = shared.subject,
                .message = shared.text + "Attached: " + shared.file.string(),
                .choices = {{.name = "Close_Button", .label = "Done"}}});
}

}  // namespace glacet::standin
