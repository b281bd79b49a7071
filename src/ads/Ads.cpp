/*
 * Two setup steps: one makes the component classes known by type, the other ties each advertising
 * interface to one implementation in the container. Code elsewhere then asks for the interface and
 * need not know the class behind it.
 */
#include "ads/Ads.h"

#include "ads/AdvertisementManager.h"
#include "ads/analytics/AttributionComponent.h"
#include "ads/analytics/OmbrixAnalytics.h"
#include "ads/layout/AdBannerController.h"
#include "ads/layout/GameEngineScreenSetter.h"
#include "ads/layout/InGameReplacementForBanner.h"
#include "ads/layout/SafeAreaWithBottomBanner.h"
#include "ads/legacy/OmbrixAnalyticsTest.h"
#include "ads/offers/AdsDataMgr.h"
#include "ads/rules/BannerConditionManager.h"
#include "ads/rules/InterstitialAdConditionManager.h"
#include "ads/rules/MRECConditionManager.h"
#include "platform/scene/Template.h"

namespace glacet {

void RegisterAdsComponents() {
    // AdvertisementManager looks up AdsDataMgr to turn a placement into a format. Without an
    // instance of it, each placement comes out as None.
    RegisterComponents<OmbrixAnalytics, AttributionComponent, OmbrixAds::AdsDataMgr>();
    RegisterComponents<AdBannerController, GameEngineScreenSetter, InGameReplacementForBanner,
                       SafeAreaWithBottomBanner>();
    RegisterComponents<Ombrix::Analytics::OmbrixAnalyticsTest,
                       Ombrix::Analytics::AnalyticsTestPersistentManagerComponent>();
}

void InstallAds(Container& container) {
    // The constructor of this facade injects the mediation SDK and the event manager, so both have
    // to be bound before it is built.
    container.BindSingle<AdvertisementManager, IAdvertisementManager>();
    container.BindSingle<InterstitialAdConditionDataManager, IInterstitialAdConditionDataManager>();
    container.BindSingle<InterstitialAdConditionManager, IInterstitialAdConditionManager>();
    container.BindSingle<MRECConditionManager, IMRECConditionManager>();
    container.BindSingle<BannerConditionByResolution, IBannerConditionByResolution>();
    container.BindSingle<BannerConditionManager, IBannerConditionManager>();
}

}  // namespace glacet
