/*
 * Lends out piece sprites and takes them back for reuse, putting each object in a neutral state on
 * the way. Return undoes what play may have changed, and Rent resets the transform once more
 * before handing the skin over.
 */
#include "board/view/legacy/BlockPool.h"

#include <cmath>

#include "board/view/BlockAnim.h"
#include "platform/render/SpriteRenderer.h"

namespace glacet {

SpriteRenderer* GemSkin::block_Sprite() const {
    return Object().GetComponentInChildren<SpriteRenderer>();
}

GemSkin* BlockPool::Rent() {
    SceneObject* object = _pool.Rent(_parent);
    if (!object) return nullptr;
    object->transform = {};
    return object->GetComponent<GemSkin>();
}

void BlockPool::Return(GemSkin& skin) {
    SceneObject& object = skin.Object();
    if (auto* pulse = object.GetComponent<BlockAnim>()) pulse->SetEnabled(false);
    if (SpriteRenderer* sprite = skin.block_Sprite()) {
        // Drops the size but keeps the sign, and with it any mirroring: {-1.2, 0.8} becomes {-1,
        // 1}.
        sprite->scale = {std::copysign(1.0f, sprite->scale.x), std::copysign(1.0f, sprite->scale.y)};
    }
    object.SetParent(_parent);
    // Comes after the change of parent, so that the object ends with a default transform under the
    // pool's parent.
    object.transform = {};
    _pool.Return(&object);
}

}  // namespace glacet
