/*
 * Picks a font by testing a string for Korean. Awake schedules a first choice for the next frame,
 * while the setter cancels that, writes the text and chooses at once.
 */
#include "framework/ui/widgets/UiTmpLocaleSet.h"

#include "framework/services/Tools.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Text.h"

namespace glacet {

void UiTmpLocaleSet::Configure(const Properties& properties) {
    _tmpText = properties.Has("tmpText") ? properties.Ref<Text>("tmpText") : Object().GetComponent<Text>();
}

void UiTmpLocaleSet::Awake() {
    if (!_tmpText) _tmpText = Object().GetComponent<Text>();
    if (!_tmpText) return LogInfo("{}: no text component was found.", Object().name);
    // The string is captured now, so the delayed choice judges the text as it stood on Awake.
    _firstChoice = After(this, NextFrame(), [this, first = _tmpText->text] { SetText(first); });
}

std::string UiTmpLocaleSet::text() const {
    return _tmpText ? _tmpText->text : std::string();
}

void UiTmpLocaleSet::text(std::string value) {
    if (!_tmpText) return;
    // The choice for the template's own text would otherwise come later, and undo this one.
    _firstChoice.Stop();
    _tmpText->text = std::move(value);
    // `value` has been moved from, so the stored text is the one to judge.
    SetText(_tmpText->text);
}

void UiTmpLocaleSet::SetText(std::string_view targetText) {
    const bool isKorean = Tools::IsContainKor(targetText);
    if (_tmpText) _tmpText->style.font = isKorean ? Font::Korean : Font::Latin;
    LogInfo("SetTmpLocale: {}, IsKor: {} ", targetText, BoolText(isKorean));
}

}  // namespace glacet
