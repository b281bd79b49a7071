/*
 * Shows a level's goal as a picture or caption, a sentence and a count. Both Init overloads first
 * reduce their input to a ClearType, one from the level's record and the other from the goal's own
 * type name, and from there share the same private steps. The widgets apart from the picture are
 * optional, so their uses test for null. FillPopup spreads a list of goals over a popup's fixed
 * slots and leaves the drawing to its caller.
 */
#include "screens/widgets/UiMissionGoalSlot.h"

#include <fmt/format.h>

#include "board/data/ClipName.h"
#include "board/data/Config.h"
#include "board/data/GemType.h"
#include "framework/app/CoreServices.h"
#include "framework/services/ResMgr.h"
#include "framework/ui/UiBase.h"
#include "platform/core/Strings.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "server/player/DataMgr.h"

namespace glacet {
namespace {

constexpr int kSlotsOfPopup = 3;

// The kind is the number before the first comma of the mission: "3,20" gives the ClearType of
// value 3. An unknown level and a first part that is no number both give the type of value 0.
ClearType TypeOfLevel(std::string_view level) {
    const auto& levels = CoreServices::Data()->LevelDataDic;
    const auto record = levels.find(level);
    if (record == levels.end()) return {};
    return static_cast<ClearType>(ParseInt(Split(record->second.mission, ',').front()).value_or(0));
}

ClearType TypeOfGoal(const ClearConditionItem& goal) {
    if (goal.Type == CLIP_NAME::COLLECT_START_STAR) return ClearType::Score;
    if (goal.Type == CLIP_NAME::COLLECT_START_OIL) return ClearType::Ice;
    if (goal.Type == CLIP_NAME::COLLECT_START_OIL_GEM) return ClearType::Gem;
    // Whatever is neither one of the three names above nor a colour counts as an object to bring
    // down, so a new kind of goal needs its own test before this line.
    return GEM_TYPE::IsColor(goal.Type) ? ClearType::Collect : ClearType::BringDown;
}

}  // namespace

void UiMissionGoalSlot::Configure(const Properties& properties) {
    _mission_image = properties.Ref<Image>("mission_image");
    // Only by name: a search would find those of the widgets round it.
    if (properties.Has("desc_Text")) _desc_Text = properties.Ref<Text>("desc_Text");
    if (properties.Has("count_Text")) _count_Text = properties.Ref<Text>("count_Text");
    if (properties.Has("caption_Go")) _caption_Go = properties.Object("caption_Go");
    if (properties.Has("done_Go")) _done_Go = properties.Object("done_Go");
}

void UiMissionGoalSlot::Init(std::string_view level, int count, int order) const {
    InitSprite(level, order);
    InitTexts(TypeOfLevel(level), count);
}

void UiMissionGoalSlot::InitSprite(std::string_view level, int order) const {
    const ClearType type = TypeOfLevel(level);
    // Each play draws the colours of a collect goal anew, and the drawn list may still be that of the level
    // before: the goal's own entries show them.
    if (type == ClearType::Collect) return ShowPicture({});
    InitSprite(type, order);
}

void UiMissionGoalSlot::Init(const ClearConditionItem& goal, int count) const {
    InitSprite(goal);
    InitTexts(TypeOfGoal(goal), count);
    // The tick uses the same limit as the count text: at 0 or below the number disappears and the
    // tick shows.
    if (_done_Go) _done_Go->SetActive(count <= 0);
}

void UiMissionGoalSlot::InitSprite(const ClearConditionItem& goal) const {
    const ClearType type = TypeOfGoal(goal);
    // A colour's entry names its colour, also before the level has drawn it.
    if (type == ClearType::Collect) return ShowPicture(goal.Type);
    InitSprite(type, goal.Order);
}

// Neither caller passes Collect here, as both deal with colours themselves beforehand.
void UiMissionGoalSlot::InitSprite(ClearType type, int order) const {
    ShowPicture(GetSpriteName(type, order));
}

void UiMissionGoalSlot::ShowPicture(const std::string& name) const {
    // Picture and caption exclude each other. An empty name shows the caption and leaves the old
    // sprite in the hidden image, so no sprite is looked up for it.
    _mission_image->Object().SetActive(!name.empty());
    if (_caption_Go) _caption_Go->SetActive(name.empty());
    if (!name.empty()) _mission_image->sprite = ResMgr::GetSprite(name);
}

void UiMissionGoalSlot::InitTexts(ClearType type, int count) const {
    if (_desc_Text) _desc_Text->text = GetDescription(type);
    if (_count_Text) _count_Text->text = count > 0 ? std::to_string(count) : "";
}

void UiMissionGoalSlot::InitCountTextWithCurrentCountAndGoals(int currentCount, int goals) const {
    // Writes progress such as "3/10" into the same text that Init fills, so it has to be called
    // after Init to remain visible.
    if (_count_Text) _count_Text->text = fmt::format("{}/{}", currentCount, goals);
}

std::string UiMissionGoalSlot::GetDescription(ClearType type) {
    switch (type) {
        case ClearType::Score: return "Get a 1 star score to\ncomplete the level";
        case ClearType::Ice:
        case ClearType::Gem: return "Clear these oil to\ncomplete the level";
        case ClearType::Collect: return "Break these gems to\ncomplete the level";
        case ClearType::BringDown: return "Bring down all objects\nto complete the level";
        default: return {};
    }
}

std::string UiMissionGoalSlot::GetSpriteName(ClearType type, int order) {
    const std::vector<std::string>& colors = CONST_VALUE->MissionParam;
    switch (type) {
        case ClearType::Ice: return "I_IceBlock";
        case ClearType::Gem: return "CollectOilGem";
        // An order outside the drawn colours falls back to "G1": with two entries, order 1 gives
        // the second, while 2 and -1 give the fallback.
        case ClearType::Collect: return order >= 0 && order < std::ssize(colors) ? colors[order] : "G1";
        case ClearType::BringDown: return "BringDownClip";
        default: return {};
    }
}

void UiMissionGoalSlot::FillPopup(const UiBase& popup, const GoalList& goals, const Filler& fill) {
    // All three slots have to exist in the popup, since each is switched on or off. With two
    // goals, slots 1 and 2 are filled and slot 3 is hidden; a fourth goal would not be drawn.
    for (int i = 0; i < kSlotsOfPopup; ++i) {
        const auto* slot = popup.Element<UiMissionGoalSlot>(fmt::format("MissionGoal_Slot_{}", i + 1));
        const bool hasGoal = i < std::ssize(goals);
        slot->Object().SetActive(hasGoal);
        if (hasGoal) fill(*slot, goals[i]);
    }
}

}  // namespace glacet
