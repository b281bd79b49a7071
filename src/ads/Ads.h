/// Sets advertising and analytics up in the current runtime. The vendors' SDKs have to be bound as well.
#pragma once

namespace glacet {

class Container;

void RegisterAdsComponents();
/// The facade, in place of the framework's empty one, and the placement rules.
void InstallAds(Container& container);

}  // namespace glacet
