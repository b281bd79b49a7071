/// Lifts the lower edge of a stretched object by the height of a bar, for as long as that bar shows.
///
///     <KeepAbove target="Sea" bar="Hud_Lobby_Bottom"/>
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class KeepAbove final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    void LateUpdate() override;

    SceneObject* _target = nullptr;
    SceneObject* _bar = nullptr;
    float _lift = 0;
};

}  // namespace glacet
