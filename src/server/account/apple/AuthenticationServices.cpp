#include "server/account/apple/AuthenticationServices.h"

#include "platform/core/Strings.h"
#include "platform/inject/Container.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

void AuthenticationServices::Start() {
    Object().name = "AuthenticationServices";
    Inject<ISignInService>().Connect(this, *this);
}

void AuthenticationServices::SigninRequest() {
    Inject<ISignInService>().SignIn();
}

void AuthenticationServices::SignoutRequest() {
    Inject<ISignInService>().SignOut();
}

void AuthenticationServices::GetStatusRequest() {
    Inject<ISignInService>().RequestStatus();
}

void AuthenticationServices::DidCompleteWithStatus(const std::string& status) {
    const std::optional<int> number = ParseInt(status);
    currentStatusCall.Raise(number ? static_cast<StatusType>(*number) : StatusType::notFound);
}

}  // namespace glacet
