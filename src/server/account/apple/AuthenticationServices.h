/// The bridge to the platform's native sign-in service: it passes requests on, and turns the answers into
/// events.
#pragma once

#include <string>

#include "platform/reactive/Event.h"
#include "platform/scene/Component.h"
#include "platform/services/SignInService.h"

namespace glacet {

class AuthenticationServices final : public Component, public ISignInReceiver {
public:
    enum class StatusType { revoked, authorized, notFound, transferred };
    using AuthResult = Event<const std::string&>;
    using AuthStatus = Event<StatusType>;

    static void SigninRequest();
    static void SignoutRequest();
    static void GetStatusRequest();

    void DidCompleteInit(const std::string& json) override { initCall.Raise(json); }
    void DidCompleteWithAuthorization(const std::string& json) override { completeCall.Raise(json); }
    void DidCompleteWithError(const std::string& error) override { errorCall.Raise(error); }
    void DidCompleteWithStatus(const std::string& status) override;

    AuthResult initCall;
    AuthResult completeCall;
    AuthResult errorCall;
    AuthStatus currentStatusCall;

private:
    void Start() override;
};

}  // namespace glacet
