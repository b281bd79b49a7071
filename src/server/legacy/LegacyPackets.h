/// Commands that the game server still answers and that no screen sends.
#pragma once

#include "server/protocol/NetJSonParam.h"

namespace glacet::Protocols {

// Names its endpoint and adds no fields of its own.
struct UserBasicInfo final : NetJSonParam {
    UserBasicInfo() : NetJSonParam("ma_get_member_data.php") {}
};

struct Check_FreeKey final : NetJSonParam {
    Check_FreeKey() : NetJSonParam("ma_check_free_key.php") {}
};

struct Check_Public final : NetJSonParam {
    Check_Public() : NetJSonParam("m_xml_publish_check.php") {}
    // Takes the place of the base mapping and does not call it, so a field added to this command
    // must be listed here.
    void MapJson(JsonMap& map) override { map("recvURL", recvURL); }

    Text recvURL;
};

struct Check_LifeSync final : NetJSonParam {
    Check_LifeSync() : NetJSonParam("m_xml_version_sync.php") {}
    void MapJson(JsonMap& map) override { map("add_life", add_life); }

    // Goes out as `Text`, so the caller supplies the number already written out.
    Text add_life;
};

struct Refill_Life final : NetJSonParam {
    Refill_Life() : NetJSonParam("m_xml_refill_energy.php") {}
};

}  // namespace glacet::Protocols
