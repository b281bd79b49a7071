/*
 * Holds the table of scripted tutorial steps and ties each to a global flag. RaiseFlagsOf sets the
 * flag that belongs to a tutorial row, Pending finds the first step in table order whose flag is
 * up, and Covers tells whether a touch fits that step. The steps themselves never change; the
 * state is all in the flags.
 */
#include "board/tutorial/ScriptedStep.h"

#include <algorithm>

#include "board/tutorial/TutorialData.h"

namespace glacet {
namespace {

using enum ScriptedStep::Kind;
using Flags = GlobalFlags;

/// The game's very first swap goes by its row's id, whatever its picture.
constexpr int kFirstSwapTid = 2;

// Boosters and paid items are numbered separately, so 1 stands for a different thing in each. The
// step's kind tells which list its number belongs to.
constexpr int kColumnPick = 1;
constexpr int kUfo = 1;
constexpr int kHammer = 2;
constexpr int kWhirlwind = 3;
constexpr int kDropper = 5;

// Those that wait for a cell come first, and so hold over those that take any touch.
constexpr auto kSteps = std::to_array<ScriptedStep>({
    {"", &Flags::isTutorialLvl1, Swap, {11, 4}, {11, 3}},
    {"Tutorial_Level02_01", &Flags::isTutorialLvl2_1, Swap, {13, 4}, {14, 4}},
    {"Tutorial_Level02_02", &Flags::isTutorialLvl2_2, Swap, {13, 2}, {14, 2}},
    {"Tutorial_Level04_03", &Flags::isTutorialLvl4_1, FireCompound, {10, 3}},
    {"Tutorial_Level05_01", &Flags::isTutorialLvl5_1, Swap, {12, 4}, {12, 5}},
    {"Tutorial_Level05_02", &Flags::isTutorialLvl5_2, WildcardSwap, {14, 3}, {14, 4}},
    {"Tutorial_Level06_04", &Flags::isTutorialLvl6_4, UseBooster, {11, 3}},
    {"Tutorial_Level10_01", &Flags::isTutorialLvl10_1, Swap, {11, 2}, {11, 3}},
    {"Tutorial_Level17_02", &Flags::isTutorialLvl14_2, UseItem, {13, 3}},
    {"Tutorial_Level19_02", &Flags::isTutorialLvl19_2, UseItem, {10, 4}},
    {"Tutorial_Level19_03", &Flags::isTutorialLvl19_3, UseItem, {13, 4}},
    {"Tutorial_Level23_02", &Flags::isTutorialLvl23_2, UseItem, {14, 0}},
    {"Tutorial_Level27_02", &Flags::isTutorialLvl27_2, UseItem, {12, 7}},
    {"Tutorial_Level27_03", &Flags::isTutorialLvl27_3, UseItem, {12, 0}},
    {"Tutorial_Level06_03", &Flags::isTutorialLvl6_3, ArmBooster, {}, {}, kColumnPick},
    {"Tutorial_Level08_01", &Flags::isTutorialLvl8_1, ArmItem, {}, {}, kWhirlwind},
    {"Tutorial_Level17_01", &Flags::isTutorialLvl14_1, ArmItem, {}, {}, kHammer},
    {"Tutorial_Level19_01", &Flags::isTutorialLvl19_1, ArmItem, {}, {}, kDropper},
    {"Tutorial_Level23_01", &Flags::isTutorialLvl23_1, ArmItem, {}, {}, kUfo},
    {"Tutorial_Level27_01", &Flags::isTutorialLvl27_1, ArmItem, {}, {}, kUfo},
});

}  // namespace

std::span<const ScriptedStep> ScriptedStep::All() {
    return kSteps;
}

// Several flags can be up at once, and then the order of the table decides. The pointer leads into
// the constant table and stays valid.
const ScriptedStep* ScriptedStep::Pending() {
    const auto* step = std::ranges::find_if(kSteps, &ScriptedStep::Flag);
    return step == kSteps.end() ? nullptr : step;
}

void ScriptedStep::RaiseFlagsOf(const TutorialModel& model) {
    // The first entry of the table has an empty picture name, so a model without a picture would
    // otherwise match it and raise the flag of the first swap.
    if (model.IconID.empty()) return;
    if (model.Tid == kFirstSwapTid) GLOBAL_QV->isTutorialLvl1 = true;
    const auto* step = std::ranges::find(kSteps, model.IconID, &ScriptedStep::iconId);
    // The flag comes from the table entry and not from the number in the picture's name:
    // Tutorial_Level17_02 raises isTutorialLvl14_2.
    if (step != kSteps.end()) step->Flag() = true;
}

void ScriptedStep::ClearFlags() {
    for (const ScriptedStep& step : kSteps) step.Flag() = false;
}

bool ScriptedStep::Covers(Cell touched) const {
    if (!touched.IsVisible()) return false;
    // For a booster aimed at {11, 3}, a touch on {14, 3} counts and one on {11, 4} does not. A
    // swap may begin from either of its cells. Arming steps name no cell, so they have to be told
    // apart with IsArming.
    return kind == Kind::UseBooster ? touched.col == cell.col : touched == cell || touched == partner;
}

}  // namespace glacet
