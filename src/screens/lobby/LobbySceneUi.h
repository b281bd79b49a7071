/// The lobby: one page of the level map between the top bar and, for players with friends, the friends bar.
/// It is built afresh each time that the player comes back to it.
#pragma once

#include <vector>

#include "framework/app/states/State.h"
#include "framework/ui/UiBase.h"
#include "platform/render/Sprite.h"

namespace glacet {

class LobbySceneUi final : public UiBase {
public:
    using UiBase::UiBase;

    void Init() override;
    void Enter() override;

    /// The pictures of the page that the lobby opens on.
    static std::vector<SpriteRef> FirstPictures(const IStateParam* param);
};

}  // namespace glacet
