#include "standin/services/SignInStandIn.h"

#include "platform/anim/Routine.h"
#include "platform/device/Device.h"
#include "platform/inject/Container.h"
#include "platform/storage/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "standin/backend/Backend.h"
#include "standin/services/Dialog.h"
#include "standin/services/Failing.h"

namespace glacet::standin {
namespace {

constexpr std::string_view kSignInUserKey = "standin_signin_user";
constexpr int kAuthorized = 1;
constexpr int kNotFound = 2;

bool IsOffered() {
    return Device::Platform() == TargetPlatform::Ios;
}

int Status() {
    return Preferences().Has(kSignInUserKey) ? kAuthorized : kNotFound;
}

}  // namespace

void SignInStandIn::Connect(Lifetime lifetime, ISignInReceiver& receiver) {
    _receiverLifetime = std::move(lifetime);
    _receiver = &receiver;
    Answer(
        &ISignInReceiver::DidCompleteInit,
        DumpJson({{"id", Preferences().GetString(kSignInUserKey)}, {"status", Status()}, {"active", true}}));
}

void SignInStandIn::SignIn() {
    if (!IsOffered()) return;
    if (Fails("signin", "signin")) return Answer(&ISignInReceiver::DidCompleteWithError, kToldToFail);

    const auto authorize = [this] {
        const Identity identity = Inject<Backend>().SignIn(Provider::Apple);
        Preferences().SetString(kSignInUserKey, identity.id);
        Answer(&ISignInReceiver::DidCompleteWithAuthorization,
               DumpJson({{"id", identity.id}, {"token", identity.token}}));
    };
    const auto cancel = [this] {
        Answer(&ISignInReceiver::DidCompleteWithError, "The user canceled the sign-in.");
    };
    ShowDialog(
        {.service = "Sign-in service",
         .title = "Sign in with Apple",
         .message =
             "Do you want to sign in to Glacet with the account of this device?\nNo real account is used.",
         .choices = {{"Continue_Button", "Continue", {this, authorize}},
                     {"Close_Button", "Cancel", {this, cancel}}}});
}

void SignInStandIn::SignOut() {
    if (IsOffered()) Preferences().Delete(kSignInUserKey);
}

void SignInStandIn::RequestStatus() {
    Answer(&ISignInReceiver::DidCompleteWithStatus, std::to_string(Status()));
}

void SignInStandIn::Answer(void (ISignInReceiver::*operation)(const std::string&), std::string text) {
    if (!IsOffered()) return;
    After(_receiverLifetime, NextFrame(),
          [receiver = _receiver, operation, text = std::move(text)] { (receiver->*operation)(text); });
}

}  // namespace glacet::standin
