/*
 * Passes the app's calls on to the stack, which it looks up afresh each time; a null controller
 * stands for a stack not yet built.
 */
#include "crosspromo/core/CrossPromotionSdk.h"

#include "crosspromo/core/CrossPromotionStack.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {
namespace {

RuntimeLocal<std::unique_ptr<CrossPromotionStack>> stack;

ICrossPromotionController* Controller() {
    return *stack ? &(*stack)->controller : nullptr;
}

}  // namespace

void CrossPromotionSdk::Initialize(std::string adKey, bool debugMode,
                                   std::shared_ptr<IUserInformation> userInformation) {
    // The key and the user information are moved only into a new stack. With one in place, the
    // call goes straight to the controller, which sends no second session while one is under way
    // or answered.
    if (!*stack) {
        *stack = std::make_unique<CrossPromotionStack>(std::move(adKey), debugMode,
                                                       std::move(userInformation), *CrossPromotionCallbacks);
    }
    Controller()->Initialize();
}

bool CrossPromotionSdk::IsInitialized() {
    return Controller() && Controller()->IsInitialized();
}

void CrossPromotionSdk::Load(AdType type) {
    // Before Initialize no event is raised either, so nothing tells the caller that the load did
    // not start.
    if (Controller()) Controller()->Load(type);
}

bool CrossPromotionSdk::IsLoaded(AdType type) {
    return Controller() && Controller()->IsLoaded(type);
}

void CrossPromotionSdk::Show(AdType type) {
    if (Controller()) Controller()->Show(type);
}

bool CrossPromotionSdk::IsShowing(AdType type) {
    return Controller() && Controller()->IsShowing(type);
}

void CrossPromotionSdk::Close(AdType type) {
    if (Controller()) Controller()->Close(type);
}

void CrossPromotionSdk::OpenDebugger(const std::string& devKey, const std::string& liveKey) {
    if (*stack) (*stack)->dataController.OpenDebugger(devKey, liveKey);
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
