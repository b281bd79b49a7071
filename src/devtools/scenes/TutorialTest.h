/// Shows, steps through and ends the tutorial of the level that `TestMain` has loaded.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class TutorialScreen;

class TutorialTest final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    void Start() override;
    void Clk_ShowTutorial() const;
    void Clk_NextTutorial() const;
    void Clk_EndTutorial() const;

    TutorialScreen* _screen = nullptr;
};

}  // namespace glacet
