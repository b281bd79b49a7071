/// The framework's own records on the event bus.
#pragma once

#include "framework/app/states/State.h"

namespace glacet {

/// The state has been entered and its main screen is open.
struct SceneChangedEvent {
    glacet::State State = glacet::State::None;
};

struct LevelStartButtonClickedEvent {
    int Level = 0;
};

/// The board of a level has been built.
struct InGameBoardSettingCompletedEvent {};

struct ShowBannerEvent {};
struct HideBannerEvent {};

}  // namespace glacet
