/*
 * Shows the banner only if both the screen's shape and the server's level rule allow it.
 */
#include "ads/rules/BannerConditionManager.h"

#include "platform/device/Screen.h"
#include "platform/inject/Container.h"
#include "server/records/PlacementRecords.h"

namespace glacet {

bool BannerConditionByResolution::CanShowBanner() const {
    const Vec2 screen = Screen::Size();
    // The comparison is strict: at 1.5, 1080 by 1920 passes with 1.78, but 1000 by 1500 does not.
    return _aspectRatio < screen.y / screen.x;
}

void BannerConditionManager::LoadData(const PacketDataBannerAd& packetData) {
    _conditionData = BannerConditionData::Of(packetData);
}

bool BannerConditionManager::IsAvailable(int level) const {
    return Inject<IBannerConditionByResolution>().CanShowBanner() && _conditionData.IsAvailable(level);
}

}  // namespace glacet
