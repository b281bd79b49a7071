/// Cross-promotion advertises our other games, in two independent ways. The SDK (`core/CrossPromotionSdk.h`)
/// shows house ads, and `adapters/` makes it a back end of the game's advertising. The older `list/` puts an
/// icon in the lobby.
#pragma once

namespace glacet {

void RegisterCrossPromotionComponents();

}  // namespace glacet
