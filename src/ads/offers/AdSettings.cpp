/*
 * Turns the login's enumerators into the texts sent to the ad-reward server, and supplies the
 * level limits for the ad formats. Init stores the three values that the text getters read; until
 * it runs they describe a guest on the dev server. The uid and the level are read from the live
 * account and player data at each call, so they can change under an unchanged object.
 */
#include "ads/offers/AdSettings.h"

#include <array>

#include "framework/app/CoreServices.h"
#include "server/account/AuthMgr.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/player/DataMgr.h"

namespace glacet::OmbrixAds {
namespace {

constexpr int kBannerLimit = 10;
constexpr int kRewardLimit = 100;
constexpr int kInterstitialLimit = 10;
constexpr int kMaxPoolCount = 2;

// Interstitials need a level above their limit: 10 first lets level 11 through, while 0 already
// lets level 1 through.
int Limit(int level) {
    return *AdSettings::IsUnlimitAdsLv ? 0 : level;
}

}  // namespace

std::string IAdSetting::GetServerUrl(ServerType serverType) {
    return Settings::Current().String(serverType == ServerType::Live ? "ad_reward_server"
                                                                     : "ad_reward_server_dev");
}

std::string IAdSetting::GetGame(GameType gameType) {
    static constexpr std::array kCodes{"pp", "qv", "tl", "sd", "et"};
    // A negative value turns into a huge index, so the one bound check rejects it too. Glacet,
    // which is 1, gives "qv".
    const auto index = static_cast<std::size_t>(gameType);
    return index < kCodes.size() ? kCodes[index] : "";
}

std::string IAdSetting::GetUserType(UserType userType) {
    switch (userType) {
        case UserType::Facebook: return "fb";
        case UserType::Guest: return "guest";
    }
    return {};
}

void AdSettings::Init(ServerType serverType, GameType gameType, UserType userType) {
    _serverType = serverType;
    _gameType = gameType;
    _userType = userType;
}

std::string AdSettings::GetServerType() const {
    return _serverType == ServerType::Live ? "live" : "dev";
}

std::string AdSettings::GetUid() const {
    return AuthMgr::IsFbLogin() ? FacebookManager::Instance()->UserId() : CoreServices::Data()->User.Mid;
}

int AdSettings::GetUserLevel() const {
    return CoreServices::Data()->User.Level();
}

int AdSettings::GetLimitBannerAdLevel() const {
    return Limit(kBannerLimit);
}

int AdSettings::GetLimitRewardAdLevel() const {
    return Limit(kRewardLimit);
}

int AdSettings::GetLimitInterstitialLevel() const {
    return Limit(kInterstitialLimit);
}

int AdSettings::GetMaxPoolCnt() const {
    return kMaxPoolCount;
}

}  // namespace glacet::OmbrixAds
