/// The lobby: one page of the level map between the top bar and, for players with friends, the friends bar.
/// It is built afresh each time that the player comes back to it.
#pragma once

#include "framework/app/states/State.h"
#include "framework/ui/UiBase.h"
#include "platform/render/PreparedPictures.h"

namespace glacet {

class LobbySceneUi final : public UiBase {
public:
    using UiBase::UiBase;

    void Init() override;
    void Enter() override;

    /// Decodes the promotions that have arrived, and the pictures of the page that the lobby opens on.
    static PreparedPictures Prepare(const IStateParam* param);
};

}  // namespace glacet
