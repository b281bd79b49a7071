/// Which game, deployment and player the ad-reward server is asked about. Each login makes a new one.
#pragma once

#include <string>

#include "platform/core/RuntimeLocal.h"

namespace glacet::OmbrixAds {

enum class ServerType { Dev, Live };
enum class UserType { Facebook, Guest };
/// The values between these belong to the maker's other games.
enum class GameType { Glacet = 1, Etc = 4 };

class IAdSetting {
public:
    virtual ~IAdSetting() = default;

    /// The settings `ad_reward_server` and `ad_reward_server_dev`.
    static std::string GetServerUrl(ServerType serverType);
    /// Each gives the empty text for a value that it does not know.
    static std::string GetGame(GameType gameType);
    static std::string GetUserType(UserType userType);

    [[nodiscard]] virtual std::string GetServerUrl() const = 0;
    [[nodiscard]] virtual std::string GetGameType() const = 0;
    [[nodiscard]] virtual std::string GetServerType() const = 0;
    [[nodiscard]] virtual std::string GetUserType() const = 0;
    [[nodiscard]] virtual std::string GetUid() const = 0;
    [[nodiscard]] virtual int GetUserLevel() const = 0;

    /// The highest level at which the player is spared that format.
    [[nodiscard]] virtual int GetLimitBannerAdLevel() const = 0;
    [[nodiscard]] virtual int GetLimitRewardAdLevel() const = 0;
    [[nodiscard]] virtual int GetLimitInterstitialLevel() const = 0;
    [[nodiscard]] virtual int GetMaxPoolCnt() const = 0;
};

class AdSettings : public IAdSetting {
public:
    /// Lifts the three level limits.
    static inline RuntimeLocal<bool> IsUnlimitAdsLv;

    void Init(ServerType serverType, GameType gameType, UserType userType);

    [[nodiscard]] std::string GetServerUrl() const override { return IAdSetting::GetServerUrl(_serverType); }
    [[nodiscard]] std::string GetGameType() const override { return GetGame(_gameType); }
    [[nodiscard]] std::string GetServerType() const override;
    [[nodiscard]] std::string GetUserType() const override { return IAdSetting::GetUserType(_userType); }
    /// These two follow the player who is logged in now.
    [[nodiscard]] std::string GetUid() const override;
    [[nodiscard]] int GetUserLevel() const override;

    [[nodiscard]] int GetLimitBannerAdLevel() const override;
    [[nodiscard]] int GetLimitRewardAdLevel() const override;
    [[nodiscard]] int GetLimitInterstitialLevel() const override;
    [[nodiscard]] int GetMaxPoolCnt() const override;

private:
    ServerType _serverType = ServerType::Dev;
    GameType _gameType = GameType::Glacet;
    UserType _userType = UserType::Guest;
};

}  // namespace glacet::OmbrixAds
