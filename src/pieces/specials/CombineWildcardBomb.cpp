/*
 * Looks up the leading colour afresh for the preview and for each stage instead of storing it, so
 * the second stage can clear another colour than the first.
 */
#include "pieces/specials/CombineWildcardBomb.h"

#include "board/data/GemType.h"
#include "pieces/specials/ColorClear.h"

namespace glacet {

std::string CombineWildcardBomb::SpriteKey() const {
    return std::string(GEM_TYPE::WILDCARD);
}

GemList CombineWildcardBomb::Area() const {
    return PiecesOfColor(*_container, getMostNumerousColor());
}

void CombineWildcardBomb::Fire(Stage /*stage*/) {
    gemEventPopFunc();
    ShowSwirl(ScreenPosition());
    ColorClear{getMostNumerousColor(), ScreenPosition(), this}.Fire(engine, _factory);
}

std::string CombineWildcardBomb::getMostNumerousColor() const {
    std::string leader;
    int most = 0;
    for (const auto& [code, count] : _container->getGemColorList()) {
        // The strict comparison leaves a tie with the entry met first, and a colour with a count
        // of zero never leads. Counts of 4, 7 and 7 pick the second.
        if (!GEM_TYPE::IsColor(code) || count <= most) continue;
        leader = code;
        most = count;
    }
    return leader;
}

}  // namespace glacet
