/// One goal of a level: its picture and, where the template names them, its sentence and its count.
///
///     <UiMissionGoalSlot desc_Text="Sentence" count_Text="Count" caption_Go="Caption" done_Go="Tick"/>
///
/// `caption_Go` takes the place of the picture for a goal that has none, and `done_Go` marks one that is met.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/data/ClearConditionBoard.h"
#include "board/data/ClearType.h"
#include "platform/scene/Component.h"

namespace glacet {

class Image;
class Text;
class UiBase;

class UiMissionGoalSlot final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// For a level that has yet to start; of several kinds of goal it shows the first, and no picture for
    /// the colours to collect, which are not drawn yet. A count of 0 is not shown.
    void Init(std::string_view level, int count, int order) const;
    void InitSprite(std::string_view level, int order) const;

    /// For a goal of the level being played, or one of a level about to be, which knows its own kind.
    void Init(const ClearConditionItem& goal, int count) const;
    void InitSprite(const ClearConditionItem& goal) const;

    void InitCountTextWithCurrentCountAndGoals(int currentCount, int goals) const;

    /// Both are empty where the kind has none.
    static std::string GetDescription(ClearType type);
    static std::string GetSpriteName(ClearType type, int order);

    /// Has `fill` draw each goal into the popup's numbered slot, and hides the slots that are left over.
    using Filler = std::function<void(const UiMissionGoalSlot&, const ClearConditionItem&)>;
    static void FillPopup(const UiBase& popup, const GoalList& goals, const Filler& fill);

private:
    void InitSprite(ClearType type, int order) const;
    void ShowPicture(const std::string& name) const;
    void InitTexts(ClearType type, int count) const;

    Image* _mission_image = nullptr;
    Text* _desc_Text = nullptr;
    Text* _count_Text = nullptr;
    SceneObject* _caption_Go = nullptr;
    SceneObject* _done_Go = nullptr;
};

}  // namespace glacet
