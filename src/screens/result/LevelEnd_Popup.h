/// What the clear and the fail popup share: the place in their middle, which shows a medium rectangle or else
/// the store's first package.
#pragma once

#include "framework/ui/UiBase.h"

namespace glacet {

struct ShopPackageData;

class LevelEnd_Popup : public UiBase {
public:
    using UiBase::UiBase;

    void Exit() override { CloseMREC(); }

protected:
    void ShowTitle(int level) const;
    void ShowMRECOrInitPackage();
    static void CloseMREC();

private:
    void InitPackageUI(const ShopPackageData& package);
};

}  // namespace glacet
