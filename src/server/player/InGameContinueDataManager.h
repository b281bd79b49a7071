/// The catalogue of continue offers, and the tier of them that a player is shown.
#pragma once

#include <utility>
#include <vector>

#include "server/player/UserData.h"
#include "server/records/CatalogueRecords.h"

namespace glacet {

class IInGameContinueDataManager {
public:
    virtual ~IInGameContinueDataManager() = default;

    /// Always the same list, so whoever holds it sees new offers.
    [[nodiscard]] virtual const std::vector<InGameContinueData>& InGameContinueDataList() const = 0;
    virtual void SetData(std::vector<InGameContinueData> list) = 0;
};

class InGameContinueDataManager final : public IInGameContinueDataManager {
public:
    [[nodiscard]] const std::vector<InGameContinueData>& InGameContinueDataList() const override {
        return _offers;
    }
    void SetData(std::vector<InGameContinueData> list) override { _offers = std::move(list); }

private:
    std::vector<InGameContinueData> _offers;
};

namespace ContinuePackageUtils {

/// The gems from which a player is of the second tier.
inline constexpr int UserTier2Criteria = 100;

inline int GetUserTier(const UserData& userData) {
    return userData.Gem() < UserTier2Criteria ? 1 : 2;
}

}  // namespace ContinuePackageUtils
}  // namespace glacet
