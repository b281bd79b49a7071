#include "standin/services/Services.h"

#include "platform/inject/Container.h"
#include "standin/services/ConsentStandIn.h"

namespace glacet::standin {

void InstallServices(Container& container) {
    container.BindSingle<ConsentStandIn, IConsentService>();
}

}  // namespace glacet::standin
