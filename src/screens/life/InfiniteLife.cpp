/*
 * Sorts players by level and by the stored flag: up to level 1 the flag is set silently, and above
 * that a player without it gets the notice's first page.
 */
#include "screens/life/InfiniteLife.h"

#include "framework/app/CoreServices.h"
#include "screens/life/InfiniteLifeNoticePopup.h"
#include "server/player/DataMgr.h"

namespace glacet {

void InfiniteLife::Init(UiHudLife* uiHudLife) const {
    if (CoreServices::Data()->User.Level() <= 1) {
        InfiniteLifeData::SetDidWatchInfiniteLifeNoticePopup(true);
    } else if (!DidWatchInfiniteLifeEffect()) {
        InfiniteLifeNoticePopup::Open(InfiniteLifeNoticePopup::PopupType::Step01, uiHudLife);
    }
}

}  // namespace glacet
