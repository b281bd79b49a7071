/// Makes the special gems of one level, and knows which are on the board. The gems belong to the level.
#pragma once

#include <string_view>
#include <vector>

#include "board/engine/Contexts.h"
#include "board/engine/Hold.h"
#include "platform/core/Lifetime.h"

namespace glacet {

class CompoundGem;
class SpecialGem;
struct GemModel;

class CombineGemFactory final : public Owner {
public:
    CombineGemFactory(GemContainer* gemContainer, GameEngine* engine, IceContainer* iceContainer);

    // The caller puts each new gem on the grid.

    /// `type` is the code of a single special gem.
    BaseGem* createCombineGem(std::string_view type, std::string_view color, int row, int col);
    /// `type` is the code of a compound gem.
    BaseGem* initDoubleCombineGem(std::string_view type, int row, int col, std::string_view color);
    /// The compound gem of two single ones, of which `gem` has slid onto `gem2`.
    BaseGem* createDoubleCombineGem(BaseGem* gem, BaseGem* gem2, int row, int col);
    /// What the two make together; null unless both are single special gems.
    static const GemModel* checkDoubleType(const BaseGem* gem, const BaseGem* gem2);

    /// Forgets a gem that has fired or is gone.
    void deleteGem(BaseGem* gem);
    void clearList();
    [[nodiscard]] std::vector<BaseGem*> getCombineGems() const;

    // These go to every compound gem.
    void showArea(int row, int col);
    /// The gem that the tap has fired, if any.
    BaseGem* clickCombineGem(int row, int col);
    void checkDestory(BaseGem* gem);

    /// Starts merging special gems that lie side by side, one pair a row. True if there was a pair.
    bool checkCombineGem();

    /// The gem has fired its first stage, and waits for the board to settle.
    void addCChangedGem(BaseGem* gem) { changedGems.push_back(gem); }
    /// Fires the second stage of a waiting gem. Returns how many still wait.
    int checkChangeGems(bool stop);
    /// A board whose pieces are still flying off has not settled, although nothing on it falls.
    [[nodiscard]] Hold DelaySecondStages() { return {this, _delays}; }

    /// One step of the finale: fires the gem that was made last. Returns the steps left.
    int endGame();

    /// How many gems are turning others into bombs. Nothing merges meanwhile.
    int CHANGING = 0;
    /// How many second stages are playing.
    int isOn = 0;
    /// The last `endGame` found nothing left.
    bool isClear = false;
    std::vector<BaseGem*> changedGems;

private:
    void Prepare(SpecialGem* gem, int row, int col);
    void Enlist(SpecialGem* gem, std::string_view type);
    CompoundGem* MakeCompound(std::string_view type, int row, int col, std::string_view color);
    bool MergePairInRow(int row);
    void onChangedGemComplete(BaseGem* gem);

    a_object _obj;
    /// Every special gem, oldest first. One that merges leaves a null, for which the finale pauses a beat.
    std::vector<BaseGem*> _gems;
    std::vector<CompoundGem*> _combineGems;
    int _delays = 0;
};

}  // namespace glacet
