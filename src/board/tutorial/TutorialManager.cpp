/*
 * Reads the tutorial rows, sorts them and groups them into the lists of steps that the game plays.
 * The rows are kept beside the groups so that they can be written back, while callers work on the
 * models in the groups. `GetModel` hands out pointers into the map, which hold only until the next
 * `SetData`.
 */
#include "board/tutorial/TutorialManager.h"

#include <algorithm>

#include "board/data/Config.h"
#include "board/data/GameState.h"
#include "board/data/HardCurrencyItemDataManager.h"
#include "framework/sdk/JsonTools.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMap.h"

namespace glacet {
namespace {

constexpr std::string_view kTableName = "TutorialData";
/// An item is taught only to those who still have all that they began with.
constexpr int kItemsNeeded = 3;

// A missing table and a `std::runtime_error` both end in an empty list; only the error is logged.
std::vector<TutorialData> ReadTable() {
    try {
        const auto table = OmbrixSDK::JsonTools::LoadFromJson_ByResources<Json>("Data", kTableName);
        if (table) return FromJson<std::vector<TutorialData>>(*table);
    } catch (const std::runtime_error& error) {
        LogError("The tutorial table cannot be read: {}", error.what());
    }
    return {};
}

}  // namespace

void TutorialManager::SetData() {
    SetData(ReadTable());
}

void TutorialManager::SetData(std::vector<TutorialData> rows) {
    _tutorialDatas = std::move(rows);
    // Sorting comes before grouping because each group takes its steps in the order of the rows.
    // Ids 3, 1, 2 of one level and location become steps 0, 1, 2 with ids 1, 2, 3; equal ids keep
    // their order in the table.
    std::ranges::stable_sort(_tutorialDatas, {}, &TutorialData::Tid);
    _modelDic.clear();
    for (const TutorialData& row : _tutorialDatas) _modelDic[{row.Gid, row.Location}].emplace_back(row);
}

void TutorialManager::SaveData() const {
    // A table that failed to load is empty too, and must not be written over a good file.
    if (_tutorialDatas.empty()) return;
    const std::string folder = Files::DataDir() / "Resources/Data";
    OmbrixSDK::JsonTools::SaveToJson(ToJson(_tutorialDatas), folder, kTableName);
}

std::vector<TutorialModel>* TutorialManager::GetModel(int gid, int location) {
    const auto group = _modelDic.find({gid, location});
    return group == _modelDic.end() ? nullptr : &group->second;
}

bool TutorialManager::CheckAvailable(const TutorialModel& model) {
    if (model.ParamType == TutorialModel::PARAM_TYPE_CHECK_MAGIC_TOOL) return GAME_STATE->MAGIC_TOOL_COST > 0;
    if (model.ParamType != TutorialModel::PARAM_TYPE_CHECK_HARD_CURRENCY_ITEM) return true;

    const HardCurrencyItemModel* item = HardCurrencyItemDataManager::getInstance().getModel(model.Param);
    // A count of 3 passes and 2 does not. The test setting lowers the bar to 0, but the item must
    // still be known.
    return item && item->count >= (CONST_VALUE->TEST_TUTORIAL ? 0 : kItemsNeeded);
}

}  // namespace glacet
