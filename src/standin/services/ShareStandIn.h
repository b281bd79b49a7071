/// Stands in for the share sheet: it shows what would be shared, and the file stays where it is.
/// `standin.share.fail` is open to have the sheet not come up.
#pragma once

#include "platform/services/ShareSheet.h"

namespace glacet::standin {

class ShareStandIn final : public IShareSheet {
public:
    void Share(const SharedFile& shared) override;
};

}  // namespace glacet::standin
