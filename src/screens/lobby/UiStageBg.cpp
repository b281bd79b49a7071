/*
 * Shows a stage's backdrop, oil and landmark, and lists the same pictures for a caller that wants
 * them ahead. Init and PicturesOf both turn the stage into a scenery number and build the sprite
 * names through the same helpers, so the two agree. Landmarks come from one pool per name, and the
 * object on show goes back to its pool before the next is rented.
 */
#include "screens/lobby/UiStageBg.h"

#include <fmt/core.h>

#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "screens/lobby/Stages.h"

namespace glacet {
namespace {

ObjectPool PoolOfLandMark(const std::string& name) {
    return ObjectPool([name](SceneObject* parent) -> SceneObject* {
        if (!FindSprite(name)) return nullptr;
        SceneObject* landMark = Instantiate("Prefabs/Landmark/Landmark", parent, {{"sprite", name}});
        // SetLandMark finds the pool to return the object to by this name, so the name must not
        // change later.
        if (landMark) landMark->name = name;
        return landMark;
    });
}

std::string BackdropName(int stageIdx) {
    return fmt::format("Map_Stage{:03}_edit", stageIdx);
}

std::string LandMarkName(int stageIdx, bool isClear) {
    return fmt::format("stage{:02}_{}", stageIdx, isClear ? "after" : "before");
}

}  // namespace

void UiStageBg::Configure(const Properties& properties) {
    _stageBg_Image = properties.Ref<Image>("stageBg_Image");
    _oil_Image = properties.Object("oil_Image");
    _landMark_Tr = properties.Object("landMark_Tr");
}

void UiStageBg::Init(int currentStage, bool isClear) {
    const int stageIdx = Stages::SceneryOf(currentStage);
    SetBg(stageIdx, isClear);
    SetLandMark(stageIdx, isClear);
}

std::vector<SpriteRef> UiStageBg::PicturesOf(int currentStage, bool isClear) {
    // Stage 33 shares the scenery of stage 1, so its backdrop is "Map_Stage001_edit" and, until it
    // is clear, its landmark is "stage01_before".
    const int stageIdx = Stages::SceneryOf(currentStage);
    std::vector<SpriteRef> pictures{FindSprite(BackdropName(stageIdx)),
                                    FindSprite(LandMarkName(stageIdx, isClear))};
    // The oil's picture is the one that the page's template gives it.
    if (!isClear) pictures.push_back(FindSprite("MapOil"));
    return pictures;
}

void UiStageBg::SetBg(int stageIdx, bool isClear) {
    if (SpriteRef backdrop = FindSprite(BackdropName(stageIdx))) {
        _stageBg_Image->sprite = std::move(backdrop);
    }
    _oil_Image->SetActive(!isClear);
}

void UiStageBg::SetLandMark(int stageIdx, bool isClear) {
    if (_landMark_Go) _landMarkPools.at(_landMark_Go->name).Return(_landMark_Go);
    const std::string name = LandMarkName(stageIdx, isClear);
    // A pool is added at the first use of its name and kept for later pages.
    _landMark_Go = _landMarkPools.try_emplace(name, PoolOfLandMark(name)).first->second.Rent(_landMark_Tr);
}

}  // namespace glacet
