/// Stands in for the consent SDK. With `standin.consent.required` it asks once and remembers the answer;
/// `standin.consent.fail` names a step that fails: update, load or show.
#pragma once

#include <string_view>

#include "platform/services/ConsentService.h"

namespace glacet::standin {

class ConsentStandIn final : public IConsentService, public Owner {
public:
    [[nodiscard]] ConsentStatus Status() const override;
    void Update(ConsentCallback onUpdated) override;
    void LoadForm(ConsentCallback onLoaded) override;
    void ShowForm(ConsentCallback onDismissed) override;
    void Reset() override;

private:
    /// Reports how the step went, on the next frame.
    void Answer(std::string_view step, ConsentCallback callback);

    bool _isUpdated = false;
};

}  // namespace glacet::standin
