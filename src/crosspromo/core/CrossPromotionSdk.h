/// The app's way into the SDK that shows house ads for our other games. The first `Initialize` builds the one
/// stack of the run; until then the other calls do nothing and answer false. Every outcome is an event of
/// `CrossPromotionCallbacks`.
#pragma once

#include <memory>
#include <string>

#include "crosspromo/data/AdTypes.h"
#include "framework/sdk/identity/IUserInformation.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {
namespace CrossPromotionSdk {

/// A later call ignores its arguments, and only tries the session again. With `debugMode` the test server is
/// used; without `userInformation`, a random user id.
void Initialize(std::string adKey, bool debugMode,
                std::shared_ptr<IUserInformation> userInformation = nullptr);
bool IsInitialized();

void Load(AdType type);
bool IsLoaded(AdType type);
void Show(AdType type);
bool IsShowing(AdType type);
void Close(AdType type);

void OpenDebugger(const std::string& devKey, const std::string& liveKey);

}  // namespace CrossPromotionSdk

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
