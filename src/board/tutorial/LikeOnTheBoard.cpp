/*
 * Copies a sprite from the board to the image beside it, once, at the start. Later changes on the
 * board do not reach the image.
 */
#include "board/tutorial/LikeOnTheBoard.h"

#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Properties.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

namespace glacet {

void LikeOnTheBoard::Configure(const Properties& properties) {
    _piece = properties.String("piece");
}

void LikeOnTheBoard::Start() {
    auto* image = Object().GetComponent<Image>();
    const auto* engine = Scene::Current().FindComponent<GameEngine>();
    // Without a piece code, an image or an engine there is nothing to copy.
    if (_piece.empty() || !image || !engine) return;
    for (const Cell cell : kVisibleCells) {
        const BaseGem* gem = engine->Gems().getGemAt(cell);
        const SpriteRenderer* drawn = gem && gem->getType() == _piece && gem->skin()
                                          ? gem->skin()->GetComponent<SpriteRenderer>()
                                          : nullptr;
        // A matching piece without a drawn sprite is passed over, and the search goes on to the
        // next cell.
        if (drawn && drawn->sprite) {
            image->sprite = drawn->sprite;
            return;
        }
    }
}

}  // namespace glacet
