/// The lobby: one page of the level map between the top bar and, for players with friends, the friends bar.
/// It is built afresh each time that the player comes back to it.
#pragma once

#include "framework/ui/UiBase.h"

namespace glacet {

class LobbySceneUi final : public UiBase {
public:
    using UiBase::UiBase;

    void Init() override;
    void Enter() override;
};

}  // namespace glacet
