/// The banner that shows the moves won before the level.
#pragma once

#include <string>

#include "platform/scene/Properties.h"
#include "platform/ui/Text.h"

namespace glacet {

class UiExtraMove final : public Component {
public:
    void Configure(const Properties& properties) override { _move_Text = properties.Ref<Text>("move_Text"); }
    void Init(int moveCnt) const { _move_Text->text = std::to_string(moveCnt); }

private:
    Text* _move_Text = nullptr;
};

}  // namespace glacet
