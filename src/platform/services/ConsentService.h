/// The consent SDK: whether the player has to be asked about personal data, and the form that asks. Its
/// callbacks come on a later frame.
#pragma once

#include <optional>
#include <string>

#include "platform/reactive/Event.h"

namespace glacet {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct FormError {
    std::string message;
};

/// Called with nothing after a success.
using ConsentCallback = Action<const std::optional<FormError>&>;

class IConsentService {
public:
    virtual ~IConsentService() = default;

    [[nodiscard]] virtual ConsentStatus Status() const = 0;
    /// Finds out whether consent is required.
    virtual void Update(ConsentCallback onUpdated) = 0;
    virtual void LoadForm(ConsentCallback onLoaded) = 0;
    /// Shows the form that has been loaded.
    virtual void ShowForm(ConsentCallback onDismissed) = 0;
    /// Forgets the player's answer.
    virtual void Reset() = 0;
};

}  // namespace glacet
