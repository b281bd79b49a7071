/// One of the three keyholes of a stage gate.
#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace glacet {

class RawImage;
class Texture;

class UiLockStage_Slot final : public Component {
public:
    void Configure(const Properties& properties) override;
    /// `userTex` is the picture of whoever sent the key, if that is known.
    void Init(std::shared_ptr<Texture> userTex, bool isLock);

private:
    SceneObject* _stageLock_Image = nullptr;
    SceneObject* _stageUnlock_Image = nullptr;
    RawImage* _user_RawImage = nullptr;
};

}  // namespace glacet
