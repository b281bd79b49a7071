/// The tutorial steps that wait for one particular action. The tutorial screen raises a step's flag, and the
/// engine then takes that action alone, and clears the flag.
#pragma once

#include <span>
#include <string_view>

#include "board/grid/Cell.h"
#include "framework/app/GLOBAL_QV.h"

namespace glacet {

struct TutorialModel;

struct ScriptedStep {
    enum class Kind {
        /// Ends when the two pieces have changed places.
        Swap,
        /// Ends as soon as they set off, for a wildcard's swap never comes to rest.
        WildcardSwap,
        FireCompound,
        /// Anywhere in the column of `cell`.
        UseBooster,
        UseItem,
        /// These two take a touch anywhere.
        ArmBooster,
        ArmItem
    };

    static std::span<const ScriptedStep> All();
    /// The first whose flag is set, or null.
    static const ScriptedStep* Pending();
    static void RaiseFlagsOf(const TutorialModel& model);
    static void ClearFlags();

    [[nodiscard]] bool& Flag() const { return (*GLOBAL_QV).*flag; }
    [[nodiscard]] bool IsSwap() const { return kind == Kind::Swap || kind == Kind::WildcardSwap; }
    [[nodiscard]] bool IsArming() const { return kind == Kind::ArmBooster || kind == Kind::ArmItem; }
    /// Swaps and compound gems do; boosters and paid items do not.
    [[nodiscard]] bool CostsMove() const { return IsSwap() || kind == Kind::FireCompound; }
    [[nodiscard]] bool Covers(Cell touched) const;

    std::string_view iconId;
    bool GlobalFlags::*flag;
    Kind kind;
    Cell cell;
    /// The other cell of a swap.
    Cell partner;
    /// The booster or the paid item that is armed.
    int iid = 0;
};

}  // namespace glacet
