/// Points to the canvas of the UI root.
#pragma once

#include "platform/scene/Properties.h"
#include "platform/ui/Canvas.h"

namespace glacet {

class CanvasReference final : public Component {
public:
    void Configure(const Properties& properties) override {
        _canvas = properties.Ref<glacet::Canvas>("canvas");
    }

    [[nodiscard]] glacet::Canvas* Canvas() const { return _canvas; }

private:
    glacet::Canvas* _canvas = nullptr;
};

}  // namespace glacet
