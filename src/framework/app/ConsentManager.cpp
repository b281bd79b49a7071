/*
 * Brings the consent up to date, then loads and shows the form if ads may not be requested yet.
 * The steps run as a chain of callbacks, and their error branches lead to the caller's callback
 * too, so start-up can go on without consent.
 */
#include "framework/app/ConsentManager.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Container.h"

namespace glacet::ConsentManager {
namespace {

using Outcome = std::optional<FormError>;

/// The steps in between belong to the runtime; the caller's callback keeps its own owner.
ConsentCallback Step(std::function<void(const Outcome&)> step) {
    return {Runtime::Current(), std::move(step)};
}

}  // namespace

void CheckConsentInformation(const Action<>& callback) {
    const ConsentCallback onDismissed = Step([callback](const Outcome& error) {
        if (error) LogError("Failed to gather the consent: {}", error->message);
        callback();
    });
    Inject<IConsentService>().Update(Step([callback, onDismissed](const Outcome& error) {
        if (!error) return LoadAndShowConsentFormIfRequired(onDismissed);
        LogError("Failed to get the consent info: {}", error->message);
        callback();
    }));
}

void LoadAndShowConsentFormIfRequired(const ConsentCallback& onDismissed) {
    // Nothing to ask, so the chain ends here without a form and without an error.
    if (CanRequestAds()) return onDismissed(std::nullopt);
    Inject<IConsentService>().LoadForm(Step([onDismissed](const Outcome& error) {
        if (!error) return Inject<IConsentService>().ShowForm(onDismissed);
        LogInfo("Failed to load the form: {}", error->message);
        // The failure is already logged, so it is passed on as no error and not logged twice.
        onDismissed(std::nullopt);
    }));
}

bool CanRequestAds() {
    const ConsentStatus status = Inject<IConsentService>().Status();
    // Any other status counts as no.
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

void ResetConsent() {
    Inject<IConsentService>().Reset();
}

}  // namespace glacet::ConsentManager
