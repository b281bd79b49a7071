#include "standin/services/ConsentStandIn.h"

#include "platform/anim/Routine.h"
#include "platform/core/Settings.h"
#include "platform/storage/KeyValueStore.h"
#include "standin/services/Dialog.h"
#include "standin/services/Failing.h"

namespace glacet::standin {
namespace {

/// Holds whether the player agreed. Either answer counts as obtained.
constexpr std::string_view kAnswerKey = "standin_consent_answer";

}  // namespace

ConsentStatus ConsentStandIn::Status() const {
    if (Preferences().Has(kAnswerKey)) return ConsentStatus::Obtained;
    if (!_isUpdated) return ConsentStatus::Unknown;
    return Settings::Current().Bool("standin.consent.required") ? ConsentStatus::Required
                                                                : ConsentStatus::NotRequired;
}

void ConsentStandIn::Update(ConsentCallback onUpdated) {
    _isUpdated = !Fails("consent", "update");
    Answer("update", std::move(onUpdated));
}

void ConsentStandIn::LoadForm(ConsentCallback onLoaded) {
    Answer("load", std::move(onLoaded));
}

void ConsentStandIn::ShowForm(ConsentCallback onDismissed) {
    if (Fails("consent", "show")) return Answer("show", std::move(onDismissed));
    const auto answer = [&](bool agrees) {
        return Action<>(this, [agrees, onDismissed] {
            Preferences().SetBool(kAnswerKey, agrees);
            onDismissed(std::nullopt);
        });
    };
    ShowDialog({.service = "Consent service",
                .title = "Your privacy",
                .message = "May Glacet and its partners use your data to choose the ads that you see?\n"
                           "You can play whatever you answer.",
                .choices = {{"Consent_Button", "Consent", answer(true)},
                            {"DoNotConsent_Button", "Do not consent", answer(false)}}});
}

void ConsentStandIn::Reset() {
    Preferences().Delete(kAnswerKey);
    _isUpdated = false;
}

void ConsentStandIn::Answer(std::string_view step, ConsentCallback callback) {
    std::optional<FormError> error;
    if (Fails("consent", step)) error = FormError{kToldToFail};
    After(this, NextFrame(), [error, callback = std::move(callback)] { callback(error); });
}

}  // namespace glacet::standin
