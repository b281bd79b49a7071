/*
 * Ties each field of an entry to its JSON key through chained JsonMap calls, which CPM relies on
 * to turn the server's array into entries.
 */
#include "crosspromo/list/CP_Info.h"

#include "platform/storage/JsonMap.h"

namespace glacet::OmbrixSDK::CPM {

void CP_Info::MapJson(JsonMap& map) {
    map("id", Id)("creative_id", CreativeId)("container_app", ContainerApp)("destination_app",
                                                                            DestinationApp);
    map("icon_url", IconUrl)("image_url", ImageUrl)("type", Type)("impression_rate", ImpressionRate);
    map("store_url", StoreUrl)("store_id", StoreId);
}

}  // namespace glacet::OmbrixSDK::CPM
