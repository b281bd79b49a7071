/*
 * Keeps the flag in the device's preferences under a key with the user's id, so that accounts on
 * one device don't share it.
 */
#include "screens/life/InfiniteLifeData.h"

#include "framework/app/CoreServices.h"
#include "platform/storage/KeyValueStore.h"
#include "server/player/DataMgr.h"

namespace glacet::InfiniteLifeData {
namespace {

std::string DataKey() {
    return fmt::format("{}_infinite_life_notice_popup", CoreServices::Data()->User.Uid);
}

}  // namespace

bool GetDidWatchInfiniteLifeNoticePopup() {
    // Needs SetBool to store true as 1.
    return Preferences().GetInt(DataKey()) == 1;
}

void SetDidWatchInfiniteLifeNoticePopup(bool watched) {
    Preferences().SetBool(DataKey(), watched);
}

}  // namespace glacet::InfiniteLifeData
