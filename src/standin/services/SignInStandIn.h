/// Stands in for sign-in with Apple, which only iOS offers. It remembers the user until a sign-out.
/// `standin.signin.fail` is "signin" to refuse every sign-in.
#pragma once

#include "platform/reactive/Event.h"
#include "platform/services/SignInService.h"

namespace glacet::standin {

class SignInStandIn final : public ISignInService, public Owner {
public:
    void Connect(Lifetime lifetime, ISignInReceiver& receiver) override;
    void SignIn() override;
    void SignOut() override;
    void RequestStatus() override;

private:
    /// Tells the receiver on the next frame.
    void Answer(void (ISignInReceiver::*operation)(const std::string&), std::string text);

    Lifetime _receiverLifetime;
    ISignInReceiver* _receiver = nullptr;
};

}  // namespace glacet::standin
