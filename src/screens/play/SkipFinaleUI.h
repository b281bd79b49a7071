/// Offers to skip the finale of a cleared level, for as long as it plays.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class GameEngine;

class SkipFinaleUI final : public Component {
public:
    void Configure(const Properties& properties) override;
    void Init(GameEngine* gameEngine);
    void OnFinaleEnded(bool cleared) const;

private:
    void OnFinaleStarted(bool cleared) const;
    void OnSkipButtonClicked() const;

    SceneObject* _skipTextObject = nullptr;
    GameEngine* _gameEngine = nullptr;
};

}  // namespace glacet
