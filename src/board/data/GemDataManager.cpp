/*
 * Turns piece records, whose numbers arrive as text, into typed models and keeps them by code in
 * one shared map. Loading passes each record through `GemModel::From` and stores only those that
 * convert; lookups then hand out pointers into the map.
 */
#include "board/data/GemDataManager.h"

#include "board/data/BlockData.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/core/Strings.h"

namespace glacet {
namespace {
RuntimeLocal<GemDataManager> gemCatalogue;
}

std::optional<GemModel> GemModel::From(const BlockData& data) {
    bool isValid = true;
    const auto number = [&](const std::string& text) {
        const std::optional<int> value = ParseInt(text);
        // One bad number spoils the whole model, though the remaining fields are still read. The 0
        // returned in its place never gets out, since the model is then dropped.
        isValid = isValid && value;
        return value.value_or(0);
    };
    GemModel model{.item_name = data.item_name,
                   .gem_type = data.gem_type,
                   .health = number(data.health),
                   .damage = number(data.damage),
                   .switchable = data.switchable == "1",
                   .canPop = data.can_pop == "1",
                   .unlock_gid = number(data.unlock_gid),
                   .param1 = number(data.param1),
                   .param2 = number(data.param2),
                   .param3 = number(data.param3)};
    return isValid ? std::optional(std::move(model)) : std::nullopt;
}

GemDataManager& GemDataManager::getInstance() {
    return *gemCatalogue;
}

void GemDataManager::SetBlockData(const std::vector<BlockData>& records) {
    for (const BlockData& record : records) {
        if (std::optional<GemModel> model = GemModel::From(record)) {
            // Assigning to a code already present overwrites the model inside its map node, so
            // pointers from `getModel` stay valid and see the new values.
            gemCatalogue->_map[record.gem_type] = std::move(*model);
        } else {
            LogError(R"(The piece "{}" has a text in place of a number, and is left out)", record.gem_type);
        }
    }
}

const GemModel* GemDataManager::getModel(std::string_view code) const {
    const auto found = _map.find(code);
    if (found != _map.end()) return &found->second;
    LogError("Not Found GamModel: {}", code);
    return nullptr;
}

}  // namespace glacet
