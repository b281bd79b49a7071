/// The idle pulse of a bomb's sprite, strongest along the line that the bomb clears.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class SpriteRenderer;

enum class BlockType { Bomb, HorrizonBomb, CrucifyBomb };

class BlockAnim final : public Component {
public:
    explicit BlockAnim(BlockType blockType) : type(blockType) {}

    /// Shows the sprite at rest until the next step.
    void ChangeName();

    BlockType type;

private:
    void Awake() override;
    void FixedUpdate() override;
    void CheckSize();

    SpriteRenderer* _sprite = nullptr;
    float _strongScale = 1;
    float _gentleScale = 1;
    bool _isGrowing = false;
};

}  // namespace glacet
