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
    /// The scale that swings strongly, and the one that drifts gently along.
    float sizeValue = 1;
    float sizeValue_y = 1;
    bool IsChange = false;
};

}  // namespace glacet
