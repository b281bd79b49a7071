/*
 * Passes the app's details to the header-bidding SDK, and test parameters to the mediation SDK for
 * each format's unit. The two test methods read the unit table when they are called, so units have
 * to be registered before them; one registered later gets no test parameters.
 */
#include "ads/mediation/HeaderBiddingManager.h"

#include <array>

#include "ads/offers/AdRecords.h"
#include "platform/device/Device.h"
#include "platform/inject/Container.h"
#include "platform/services/HeaderBiddingSdk.h"
#include "platform/services/MediationSdk.h"

namespace glacet {
namespace {

using Ombrix::Ads::AdType;

// One row ties the game's name for a format to the mediation SDK's, with the value that the test
// profile sends for it.
struct BiddingFormat {
    AdType type;
    MediationFormat format;
    int testProfile;
};

constexpr std::array<BiddingFormat, 3> kFormats{{{AdType::Banner, MediationFormat::Banner, 1165},
                                                 {AdType::Interstitial, MediationFormat::Interstitial, 1165},
                                                 {AdType::Reward, MediationFormat::Rewarded, 1757}}};

std::string GetAdUnitId(const OmbrixAds::Data::Info& info) {
    const bool isAndroid = Device::Platform() == TargetPlatform::Android;
    // Any platform but Android takes the iOS unit, and a record without a unit gives an empty
    // string.
    return (isAndroid ? info.IdAosUnitForOmbrixMax : info.IdIosUnitForOmbrixMax).value_or("");
}

}  // namespace

void HeaderBiddingManager::Initialize() {
    const Settings& settings = Settings::Current();
    // Here the default is the other way round: any platform but iOS gets the Android store
    // address.
    const bool isIos = Device::Platform() == TargetPlatform::Ios;
    Inject<IHeaderBiddingSdk>().SetApplicationInfo(
        {.paid = false,
         .domain = settings.String("header_bidding.domain"),
         .storeUrl =
             settings.String(isIos ? "header_bidding.ios_store_url" : "header_bidding.android_store_url")});
}

void HeaderBiddingManager::RegisterAdUnit(AdType adType, const OmbrixAds::Data::Info& info) {
    // Registering a format again replaces its unit.
    _adUnitTable[adType] = GetAdUnitId(info);
}

void HeaderBiddingManager::EnableTestMode() {
    // Three formats with two keys each make six calls.
    for (const BiddingFormat& row : kFormats) {
        for (const char* key : {IHeaderBiddingSdk::kTestModeKey, IHeaderBiddingSdk::kDebugModeKey}) {
            Inject<IMediationSdk>().SetLocalExtraParameter(row.format, GetAdUnit(row.type), key, true);
        }
    }
}

void HeaderBiddingManager::EnableTestProfile() {
    for (const BiddingFormat& row : kFormats) {
        Inject<IMediationSdk>().SetLocalExtraParameter(row.format, GetAdUnit(row.type),
                                                       IHeaderBiddingSdk::kVersionIdKey, row.testProfile);
    }
}

std::string HeaderBiddingManager::GetAdUnit(AdType adType) const {
    const auto found = _adUnitTable.find(adType);
    return found == _adUnitTable.end() ? std::string() : found->second;
}

}  // namespace glacet
