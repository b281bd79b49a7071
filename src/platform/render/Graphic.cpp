/*
 * Copies a template's tint, blend mode and touch flag into a graphic; a missing touch flag changes
 * nothing.
 */
#include "platform/render/Graphic.h"

#include "platform/scene/Properties.h"

namespace glacet {

void Graphic::Configure(const Properties& properties) {
    color = properties.Tint("color");
    blend = properties.Choice<Blend>("blend", {"normal", "add"});
    blocksTouches = properties.Bool("blocksTouches", blocksTouches);
}

}  // namespace glacet
