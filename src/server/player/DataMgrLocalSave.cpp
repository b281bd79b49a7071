/*
 * Reads the progress kept on the device into one packet, sends it quietly and records in the
 * preferences that it has been taken. The mark is written only when the reply arrives, so an
 * upload that fails is tried again at the next call.
 */
#include <algorithm>

#include "framework/app/CoreServices.h"
#include "platform/storage/KeyValueStore.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

constexpr std::string_view kUploadedKey = "IsSyncComplete";
constexpr int kAlreadyUploaded = 2001;
/// Far above what the older versions had; a damaged save must not become a packet of gigabytes.
constexpr int kHighestCredibleLevel = 10'000;

Protocols::Sync_ClientData ReadLocalSave(const KeyValueStore& save) {
    Protocols::Sync_ClientData packet;
    packet.Coin = save.GetInt("coinCnt");
    packet.Credit = save.GetInt("gemCnt");
    // The loop stops short of this level: a stored 5 gives entries for levels 1 to 4, and 1 or
    // less gives none.
    const int maxLevel = std::min(save.GetInt("max_level"), kHighestCredibleLevel);
    for (int level = 1; level < maxLevel; ++level) {
        packet.History.push_back({.Level = level,
                                  .Score = save.GetInt(fmt::format("{}score", level)),
                                  .Star = save.GetInt(fmt::format("{}star", level))});
    }
    return packet;
}

}  // namespace

void DataMgr::SyncLocalData() {
    if (Preferences().GetInt(kUploadedKey) == 1 || Preferences().GetInt("b_saved") == 0) return;
    Protocols::Sync_ClientData packet = ReadLocalSave(Preferences());
    // Logged first, because the packet is moved away by the send.
    LogInfo("SyncData : {}", packet.ToString());
    CoreServices::Net()->SendQuietly(std::move(packet))->Subscribe(this, [](const NetMgr::Result& result) {
        // A server that already has the progress also ends the matter.
        if (result.IsSuccess() || result.GetReturnCode() == kAlreadyUploaded)
            Preferences().SetInt(kUploadedKey, 1);
    });
}

}  // namespace glacet
