/// The platform's native sign-in service. It speaks in texts, and answers on the main thread. Where the
/// platform has no such service, no request is ever answered.
#pragma once

#include <string>

#include "platform/core/Lifetime.h"

namespace glacet {

class ISignInReceiver {
public:
    virtual ~ISignInReceiver() = default;

    /// {"id", "status", "active"}
    virtual void DidCompleteInit(const std::string& json) = 0;
    /// {"id", "token"}
    virtual void DidCompleteWithAuthorization(const std::string& json) = 0;
    virtual void DidCompleteWithError(const std::string& error) = 0;
    /// The state of the credential, as a decimal number.
    virtual void DidCompleteWithStatus(const std::string& status) = 0;
};

class ISignInService {
public:
    virtual ~ISignInService() = default;

    /// All answers go to `receiver` while `lifetime` lasts; the first, on a later frame, is the initial
    /// state.
    virtual void Connect(Lifetime lifetime, ISignInReceiver& receiver) = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    virtual void RequestStatus() = 0;
};

}  // namespace glacet
