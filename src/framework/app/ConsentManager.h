/// The privacy-consent step of start-up, over the consent SDK.
#pragma once

#include "platform/services/ConsentService.h"

namespace glacet::ConsentManager {

/// Calls back when start-up may go on: once consent is settled, or when asking for it has failed.
void CheckConsentInformation(const Action<>& callback);

/// Calls back at once where no form is due. A form that cannot be loaded is logged and counts as dismissed.
void LoadAndShowConsentFormIfRequired(const ConsentCallback& onDismissed);

/// Whether consent is obtained or not required.
bool CanRequestAds();
void ResetConsent();

}  // namespace glacet::ConsentManager
