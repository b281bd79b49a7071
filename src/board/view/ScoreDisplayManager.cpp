/*
 * Floats the points won by a piece up from its place on the board and removes them when they have
 * risen. Configuration fills the list of number templates by colour, and showing a score picks one
 * of them, puts it at the piece's screen position and hands it to a tween that destroys it at the
 * end. The numbers live under one root object, which is what lets them be cleared together.
 * Configuration must come first, because it sets that root.
 */
#include "board/view/ScoreDisplayManager.h"

#include <algorithm>

#include "board/data/GemType.h"
#include "board/grid/BaseGem.h"
#include "board/view/t_util.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

constexpr float kRise = 85;
constexpr float kRiseSeconds = 0.6f;
/// Of a number with its outline, in board units.
constexpr float kHalfHeight = 24;

}  // namespace

// The order of the children matters: the first entry also serves colours that have none of their
// own. Entries are appended, so a second call keeps the earlier ones.
void ScoreDisplayManager::Configure(const Properties& properties) {
    _effectRoot = properties.Object("effectRoot_Tr");
    for (const Properties& info : properties.Children()) {
        _scorePrefabInfoArray.push_back(
            {info.String("ColorType"),
             info.String("Prefab"),
             {{"tint", info.String("tint")}, {"outline", info.String("outline")}}});
    }
}

// The result points into the array, so it holds only until the array next grows. It is null only
// when the array is empty.
const ScoreDisplayManager::ScorePrefabInfo* ScoreDisplayManager::GetScorePrefab(
    std::string_view color) const {
    if (_scorePrefabInfoArray.empty()) {
        LogInfo("There is no any score material.");
        return nullptr;
    }
    const auto found = std::ranges::find(_scorePrefabInfoArray, color, &ScorePrefabInfo::ColorType);
    return found == _scorePrefabInfoArray.end() ? &_scorePrefabInfoArray.front() : &*found;
}

void ScoreDisplayManager::ShowScore(const BaseGem* gem, int score, std::string_view type) {
    // `type` only decides whether a number shows; its look comes from `gem->color`.
    if (!gem || !GEM_TYPE::IsColor(type)) return;
    const ScorePrefabInfo* info = GetScorePrefab(gem->color);
    SceneObject* number = info ? Instantiate(info->Prefab, _effectRoot, info->arguments) : nullptr;
    if (!number) return;

    const float scale = CONST_VALUE->ScreenScale;
    // Takes the root's depth, so that the numbers lie in its plane whatever the depth of the
    // piece.
    const Vec3 start = AtDepth(gem->ScreenPosition(), _effectRoot->WorldPosition().z);
    number->name = fmt::format("Score_{},{}", gem->x, gem->y);
    number->transform.scale = {scale, scale};
    number->SetWorldPosition(start);
    number->GetComponentInChildren<Text>()->text = std::to_string(score);
    // The booster slots lie just above the board: a number from its top row rises only as far as its edge.
    const float highest = t_util::ToScreen(0, kHalfHeight).y;
    // With a scale of 1 and `highest` at 300, a start at 100 ends at 185 and one at 250 stops at
    // 300. A start at 320 is already past the edge, and the outer max keeps it there instead of
    // letting it sink.
    const float end = std::max(start.y, std::min(start.y + kRise * scale, highest));
    Tween::Move(this, number, {start.x, end, start.z}, kRiseSeconds).OnComplete([number] {
        number->Destroy();
    });
}

void ScoreDisplayManager::Clear() {
    // Loops over a copy of the list, so that destroying a child cannot disturb the iteration.
    for (SceneObject* number : std::vector(_effectRoot->Children())) number->Destroy();
}

}  // namespace glacet
