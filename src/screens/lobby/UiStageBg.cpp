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
        if (landMark) landMark->name = name;
        return landMark;
    });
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

void UiStageBg::SetBg(int stageIdx, bool isClear) {
    if (SpriteRef backdrop = FindSprite(fmt::format("Map_Stage{:03}_edit", stageIdx))) {
        _stageBg_Image->sprite = std::move(backdrop);
    }
    _oil_Image->SetActive(!isClear);
}

void UiStageBg::SetLandMark(int stageIdx, bool isClear) {
    if (_landMark_Go) _landMarkPools.at(_landMark_Go->name).Return(_landMark_Go);
    const std::string name = fmt::format("stage{:02}_{}", stageIdx, isClear ? "after" : "before");
    _landMark_Go = _landMarkPools.try_emplace(name, PoolOfLandMark(name)).first->second.Rent(_landMark_Tr);
}

}  // namespace glacet
