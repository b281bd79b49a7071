/// One whole SDK, put together: it owns its parts, and its scene objects go with it. The app has one behind
/// `CrossPromotionSdk`, and the debug tool builds its own.
#pragma once

#include <memory>
#include <string>

#include "crosspromo/core/CrossPromotionController.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {

struct CrossPromotionStack {
    /// Without `user` it reports a new random user id. `callbacks` must outlive it.
    CrossPromotionStack(std::string adKey, bool debugMode, std::shared_ptr<IUserInformation> user,
                        CrossPromotionInternalCallbacks& callbacks);
    ~CrossPromotionStack() { dataController.Dispose(); }

    std::shared_ptr<IUserInformation> userInformation;
    CrossPromotionDataController dataController;
    CrossPromotionNetworks networks;
    CrossPromotionResources resources;
    CrossPromotionAnalytics analytics;
    CrossPromotionController controller;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
