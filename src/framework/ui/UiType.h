/// Every screen and popup of the app, and the parameter that one can be opened with.
#pragma once

#include <optional>
#include <string_view>

namespace glacet {

enum class UiType {
    Base,
    TitleSceneUi,
    LobbySceneUi,
    PlaySceneUi,
    LevelStart,
    Store,
    Setting,
    Update,
    DailySpin,
    StageStatus,
    InGameContinue,
    InGameResult,
    InGameStart,
    ItemInfo,
    LevelClear,
    LevelFail,
    Message,
    MessageCenter,
    RankUp,
    ASk,
    StageLock,
    RunItem,
    CrossPromotion,
    AttRequest,
    InfiniteLifeNotice,
    InfiniteLifeEffect,
    DeleteAccountWant,
    DeleteAccountConfirm,
    DeleteAccountComplete,
    DeleteAccountLeft,
};

std::string_view NameOf(UiType type);
std::optional<UiType> ParseUiType(std::string_view name);
/// Empty for `Base`.
std::string_view TemplatePathOf(UiType type);

class IUiParam {
public:
    virtual ~IUiParam() = default;
    /// A UI of any other type is opened without the parameter.
    [[nodiscard]] virtual UiType GetOwnerType() const = 0;
};

/// The base of a parameter record: `struct MessageParam : UiParamOf<UiType::Message> { ... };`
template <UiType owner>
struct UiParamOf : IUiParam {
    [[nodiscard]] UiType GetOwnerType() const final { return owner; }
};

}  // namespace glacet
