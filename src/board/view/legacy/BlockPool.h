/// A pool of the pieces' sprites, which the board now simply makes and destroys. The scene owns them.
#pragma once

#include <string>

#include "platform/scene/ObjectPool.h"

namespace glacet {

class SpriteRenderer;

class GemSkin final : public Component {
public:
    [[nodiscard]] SpriteRenderer* block_Sprite() const;
};

class BlockPool {
public:
    BlockPool(std::string gemSkinPrefab, SceneObject* parent)
        : _pool(std::move(gemSkinPrefab)), _parent(parent) {}

    /// Null if the template is missing or has no `GemSkin`.
    GemSkin* Rent();
    void Return(GemSkin& skin);

private:
    ObjectPool _pool;
    Handle<SceneObject> _parent;
};

}  // namespace glacet
