/*
 * Maps each `UiType` to its name and to the path of its template, and a name back to its type. One
 * constant table serves the three lookups: a type's numeric value is the index of its row, so the
 * rows carry no type of their own. Rows and enumerators must therefore be added, removed and moved
 * together.
 */
#include "framework/ui/UiType.h"

#include <algorithm>
#include <array>

namespace glacet {
namespace {

// Both views point at string literals, so what the lookups return stays valid for the whole run.
struct UiTypeRow {
    std::string_view name;
    std::string_view templatePath;
};

/// In the order of the enumeration.
constexpr auto kUiTypes = std::to_array<UiTypeRow>({
    {"Base", ""},
    {"TitleSceneUi", "Prefabs/UI/Scene/TitleSceneUI"},
    {"LobbySceneUi", "Prefabs/UI/Scene/LobbySceneUI"},
    {"PlaySceneUi", "Prefabs/UI/Scene/PlaySceneUI"},
    {"LevelStart", "Prefabs/UI/Popup/LevelStart_Popup"},
    {"Store", "Prefabs/UI/Popup/Store_Popup"},
    {"Setting", "Prefabs/UI/Popup/Setting_Popup"},
    {"Update", "Prefabs/UI/Popup/Update_Popup"},
    {"DailySpin", "Prefabs/UI/Popup/DailySpin_Popup"},
    {"StageStatus", "Prefabs/UI/Popup/StageStatus_Popup"},
    {"InGameContinue", "Prefabs/UI/Popup/InGameContinue/InGameContinue_Popup"},
    {"InGameResult", "Prefabs/UI/Popup/InGameResult_Popup"},
    {"InGameStart", "Prefabs/UI/Popup/InGameStart_Popup"},
    {"ItemInfo", "Prefabs/UI/Popup/ItemInfo_Popup"},
    {"LevelClear", "Prefabs/UI/Popup/LevelClear_Popup"},
    {"LevelFail", "Prefabs/UI/Popup/LevelFail_Popup"},
    {"Message", "Prefabs/UI/Popup/Message_Popup"},
    {"MessageCenter", "Prefabs/UI/Popup/MessageCenter_Popup"},
    {"RankUp", "Prefabs/UI/Popup/RankUp_Popup"},
    {"ASk", "Prefabs/UI/Popup/Ask_Popup"},
    {"StageLock", "Prefabs/UI/Popup/StageLock_Popup"},
    {"RunItem", "Prefabs/UI/Popup/RunItem_Popup"},
    {"CrossPromotion", "Prefabs/UI/Popup/Popup_CrossPromotion"},
    {"AttRequest", "Prefabs/UI/Popup/AttRequest_Popup"},
    {"InfiniteLifeNotice", "Prefabs/UI/Popup/Life_popup"},
    {"InfiniteLifeEffect", "Prefabs/UI/Popup/Life_effect"},
    {"DeleteAccountWant", "Prefabs/UI/Popup/AccountDelete/AccountDeletionWant"},
    {"DeleteAccountConfirm", "Prefabs/UI/Popup/AccountDelete/AccountDeletionConfirm"},
    {"DeleteAccountComplete", "Prefabs/UI/Popup/AccountDelete/AccountDeletionComplete"},
    {"DeleteAccountLeft", "Prefabs/UI/Popup/AccountDelete/AccountDeletionLeft"},
});
// Stops the build when a row or an enumerator is added alone: `DeleteAccountLeft` is 29, so 30
// rows are needed. It compares counts, not order, and an enumerator added at the end has to
// replace `DeleteAccountLeft` here.
static_assert(kUiTypes.size() == static_cast<std::size_t>(UiType::DeleteAccountLeft) + 1);

}  // namespace

// A value outside the enumeration makes `at` throw std::out_of_range.
std::string_view NameOf(UiType type) {
    return kUiTypes.at(static_cast<std::size_t>(type)).name;
}

// The match is exact and case-sensitive: "Store" is found at row 5 and gives `UiType::Store`,
// while "Ask" gives nullopt, because that row is spelled "ASk".
std::optional<UiType> ParseUiType(std::string_view name) {
    const auto* row = std::ranges::find(kUiTypes, name, &UiTypeRow::name);
    if (row == kUiTypes.end()) return std::nullopt;
    return static_cast<UiType>(row - kUiTypes.begin());
}

std::string_view TemplatePathOf(UiType type) {
    return kUiTypes.at(static_cast<std::size_t>(type)).templatePath;
}

}  // namespace glacet
