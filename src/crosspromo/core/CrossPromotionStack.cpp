/*
 * Wires the parts to one another by reference, then makes the ad screens.
 */
#include "crosspromo/core/CrossPromotionStack.h"

#include "framework/sdk/identity/UserInformation.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {

// Members are built in the order of their declaration in the header, so each constructor is given
// only parts that exist already.
CrossPromotionStack::CrossPromotionStack(std::string adKey, bool debugMode,
                                         std::shared_ptr<IUserInformation> user,
                                         CrossPromotionInternalCallbacks& callbacks)
    : userInformation(user ? std::move(user) : std::make_shared<UserId::UserInformation>(NewGuid(), "")),
      dataController(std::move(adKey), debugMode),
      resources(networks, dataController),
      analytics(networks, dataController, *userInformation),
      controller(resources, networks, analytics, dataController, callbacks, *userInformation) {
    // Comes last, as the screens are given the finished controller and analytics.
    dataController.CreateUI(controller, analytics);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
