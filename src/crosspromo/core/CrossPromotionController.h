/// Runs the session and, for each format, the load, the decision to show and the close. It holds at most one
/// promotion of each format, retries nothing, and raises its events from inside its own calls, so a handler
/// may call back.
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "crosspromo/core/CrossPromotionCallbacks.h"
#include "crosspromo/media/CrossPromotionResources.h"
#include "crosspromo/network/CrossPromotionAnalytics.h"
#include "crosspromo/utils/Chance.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {

class ICrossPromotionController {
public:
    virtual ~ICrossPromotionController() = default;

    /// Sends the session, unless it is on its way or has been answered.
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    /// Ends in the format's Loaded or LoadFailed event; one under way answers for both.
    virtual void Load(AdType type) = 0;
    [[nodiscard]] virtual bool IsLoaded(AdType type) const = 0;

    /// Shows the loaded promotion if the dice allow, and raises the format's Fallback event otherwise.
    virtual void Show(AdType type) = 0;
    [[nodiscard]] virtual bool IsShowing(AdType type) const = 0;

    /// Drops the promotion, on screen or not, and loads the next.
    virtual void Close(AdType type) = 0;
};

class ICrossPromotionAdPlacementRatioContainer {
public:
    virtual ~ICrossPromotionAdPlacementRatioContainer() = default;

    /// Nothing until a session has been answered.
    [[nodiscard]] virtual const std::optional<Data::AdPlacementRatio>& AdPlacementRatio() const = 0;
};

class CrossPromotionController final : public ICrossPromotionController,
                                       public ICrossPromotionAdPlacementRatioContainer,
                                       public Owner {
public:
    /// Empties the media cache. All that it is given must outlive it.
    CrossPromotionController(ICrossPromotionResources& resources, ICrossPromotionNetworks& networks,
                             ICrossPromotionAnalytics& analytics,
                             ICrossPromotionDataController& dataController,
                             CrossPromotionInternalCallbacks& internalCallbacks,
                             const IUserInformation& userInformation);

    void Initialize() override;
    [[nodiscard]] bool IsInitialized() const override;
    void Load(AdType type) override;
    [[nodiscard]] bool IsLoaded(AdType type) const override;
    void Show(AdType type) override;
    [[nodiscard]] bool IsShowing(AdType type) const override;
    void Close(AdType type) override;

    [[nodiscard]] const std::optional<Data::AdPlacementRatio>& AdPlacementRatio() const override {
        return _adPlacementRatio;
    }

private:
    /// A copy, for any event may change the table.
    [[nodiscard]] std::optional<AdInfo> PromotionOf(AdType type) const;
    void OnRequestAnswered(AdType type, const AdInfoTable& promotions);
    void OnResourceLoaded(const AdInfo& adInfo);
    void FailLoad(AdType type, const AdError& error);
    bool RollDiceToShow(AdType type);
    void OnClosed(const AdInfo& adInfo);
    void RemoveAdInfo(const AdInfo& adInfo);

    /// Logs that the event `name` is about to be raised, and gives the events of the format.
    std::optional<FormatEvents> Announce(std::string_view name, AdType type, std::string_view details = {});
    void InvokeAdLoadedEvent(const AdInfo& adInfo);
    void InvokeAdLoadFailedEvent(AdType type, const AdError& error);
    void InvokeAdDisplayFinishedEvent(const AdInfo& adInfo);
    void InvokeAdDisplayClosedEvent(const AdInfo& adInfo);
    void InvokeAdFallbackEvent(AdType type);

    ICrossPromotionResources& _resources;
    ICrossPromotionNetworks& _networks;
    ICrossPromotionAnalytics& _analytics;
    ICrossPromotionDataController& _dataController;
    CrossPromotionInternalCallbacks& _internalCallbacks;
    const IUserInformation& _userInformation;

    Random _randomForPlacement = NewRandom();
    std::optional<Data::AdPlacementRatio> _adPlacementRatio;
    AdInfoTable _adInfoTable;
    std::set<AdType> _adInfoLoadingList;
    std::shared_ptr<INetworkProtocol> _sessionProtocol;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
