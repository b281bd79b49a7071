/*
 * Divides the longer screen side by the canvas scale factor, once on Awake, to get a width in
 * canvas units.
 */
#include "framework/ui/widgets/TitleImage.h"

#include <algorithm>

#include "framework/sdk/CanvasUtils.h"
#include "platform/device/Screen.h"

namespace glacet {

void TitleImage::Awake() {
    const float scaleFactor = CanvasUtils::GetScaleFactor(Screen::Width(), Screen::Height());
    Object().transform.sizeDelta.x = std::max(Screen::Size().x, Screen::Size().y) / scaleFactor;
}

}  // namespace glacet
