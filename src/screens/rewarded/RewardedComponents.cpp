/*
 * Registers the reward widgets through a single type list, where a new one would be added.
 */
#include "screens/rewarded/RewardedComponents.h"

#include "platform/scene/Template.h"
#include "screens/legacy/AdGroup.h"
#include "screens/rewarded/UiAdButton.h"

namespace glacet {

void RegisterRewardedComponents() {
    RegisterComponents<UiAdButton, AdGroup>();
}

}  // namespace glacet
