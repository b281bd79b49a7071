/// Whether the signed-in player has been told, on this device, that lives no longer run out.
#pragma once

namespace glacet::InfiniteLifeData {

bool GetDidWatchInfiniteLifeNoticePopup();
void SetDidWatchInfiniteLifeNoticePopup(bool watched);

}  // namespace glacet::InfiniteLifeData
