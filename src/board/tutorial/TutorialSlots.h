/// Which level's tutorial opens by lighting which slot. A slot that no level teaches is passed over.
#pragma once

namespace glacet {

class SceneObject;

namespace TutorialSlots {

void RegisterBooster(int iid, SceneObject& slot);
void RegisterItem(int iid, SceneObject& slot);

}  // namespace TutorialSlots
}  // namespace glacet
