/// The media of the promotions, by their ids: files in a cache folder that all stacks share, and what was
/// prepared from them in memory.
#pragma once

#include <map>
#include <optional>

#include "crosspromo/core/CrossPromotionDataController.h"
#include "crosspromo/network/CrossPromotionNetworks.h"

namespace glacet::Ombrix::CrossPromotion::inline Core {

class ICrossPromotionResources {
public:
    virtual ~ICrossPromotionResources() = default;

    [[nodiscard]] virtual std::optional<AdResource> GetResource(const AdInfo& adInfo) const = 0;
    /// Exactly one of the callbacks runs, possibly inside this call.
    virtual void LoadResource(const AdInfo& adInfo, AdInfoCallback loadedCallback,
                              ErrorCallback loadFailedCallback) = 0;
    [[nodiscard]] virtual bool IsLoaded(const AdInfo& adInfo) const = 0;
    /// Deletes the file too, but only that of a promotion that is loaded.
    virtual void RemoveResource(const AdInfo& adInfo) = 0;
    /// Deletes the whole cache folder too.
    virtual void ClearAllResources() = 0;
};

class CrossPromotionResources final : public ICrossPromotionResources, public Owner {
public:
    CrossPromotionResources(ICrossPromotionNetworks& networks,
                            const ICrossPromotionDataController& dataController)
        : _networks(networks), _dataController(dataController) {}

    [[nodiscard]] std::optional<AdResource> GetResource(const AdInfo& adInfo) const override;
    void LoadResource(const AdInfo& adInfo, AdInfoCallback loadedCallback,
                      ErrorCallback loadFailedCallback) override;
    [[nodiscard]] bool IsLoaded(const AdInfo& adInfo) const override {
        return _loadedResources.contains(adInfo.Id);
    }
    void RemoveResource(const AdInfo& adInfo) override;
    void ClearAllResources() override;

private:
    void Prepare(const AdInfo& adInfo, const AdResource& input, const AdInfoCallback& loaded,
                 const ErrorCallback& failed);

    ICrossPromotionNetworks& _networks;
    const ICrossPromotionDataController& _dataController;
    std::map<int, AdResource> _loadedResources;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Core
