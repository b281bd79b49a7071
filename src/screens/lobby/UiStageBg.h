/// The scenery of a map page: its backdrop and its landmark, oily until the stage has been passed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectPool.h"

namespace glacet {

class Image;

class UiStageBg final : public Component {
public:
    void Configure(const Properties& properties) override;

    void Init(int currentStage, bool isClear);
    /// What the page shows of its scenery.
    static std::vector<SpriteRef> PicturesOf(int currentStage, bool isClear);

private:
    /// A backdrop that is missing leaves the last one in place; a missing landmark leaves none.
    void SetBg(int stageIdx, bool isClear);
    void SetLandMark(int stageIdx, bool isClear);

    Image* _stageBg_Image = nullptr;
    SceneObject* _oil_Image = nullptr;
    SceneObject* _landMark_Tr = nullptr;
    SceneObject* _landMark_Go = nullptr;
    /// By the landmark's name, which its objects also bear.
    std::map<std::string, ObjectPool> _landMarkPools;
};

}  // namespace glacet
