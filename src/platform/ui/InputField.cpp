/*
 * Edits one line of text from the keyboard for whichever field has the focus. The focus is one
 * handle per runtime, so focusing a field takes it from the one before. Each frame the focused
 * field first checks whether it must give the focus up, then takes the typing, then looks for
 * Return. Changes go through `SetValue`, which keeps label, placeholder and value in step.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <utility>

#include "platform/core/RuntimeLocal.h"
#include "platform/core/Utf8.h"
#include "platform/device/Input.h"
#include "platform/render/Painter.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

constexpr float kCaretWidth = 3;

RuntimeLocal<Handle<InputField>> focused;

}  // namespace

void InputField::Configure(const Properties& properties) {
    Control::Configure(properties);
    _label = properties.Ref<Text>("label");
    if (properties.Has("placeholder")) _placeholder = properties.OptionalObject("placeholder");
    _maxLength = properties.Int("maxLength", _maxLength);
    _takesDigitsOnly = properties.Bool("digitsOnly");
    _value.Set(properties.String("text"));
}

// Only now is the label sure to have been configured itself.
void InputField::Awake() {
    if (_label) {
        _label->style.align = TextAlign::Left;
        _label->style.wraps = false;
        _label->style.hasTags = false;
    }
    // Shows the configured text, which `Configure` stored without touching the label or
    // placeholder.
    SetValue(Value());
}

void InputField::SetValue(std::string value) {
    if (_label) _label->text = value;
    if (_placeholder) _placeholder->SetActive(value.empty());
    // Moved last, as the label and the placeholder are still set from it above.
    _value.Set(std::move(value));
}

void InputField::Focus() {
    *focused = this;
}

bool InputField::HasFocus() const {
    return Focused() == this;
}

InputField* InputField::Focused() {
    return *focused;
}

void InputField::OnDisable() {
    if (HasFocus()) *focused = nullptr;
}

void InputField::LateUpdate() {
    if (!HasFocus()) return;
    // A touch on the field itself keeps the focus; one that begins elsewhere ends it, before this
    // frame's keys are taken.
    if (!IsInteractable() || (Input::TouchBegan() && Pointer::ControlAt(Input::Pointer()) != this)) {
        *focused = nullptr;
        return;
    }
    TakeTyping();
    // Comes after the typing, so letters typed in the same frame are submitted too. The field
    // keeps its focus and its text.
    if (Input::KeyPressed("Return")) OnSubmit.Raise(std::string(Value()));
}

void InputField::TakeTyping() {
    const bool deletes = Input::KeyPressed("Backspace");
    if (!deletes && Input::TypedText().empty()) return;
    // Edited as code points, so that Backspace removes a whole "é" and not one of its two bytes,
    // and `_maxLength` does not count bytes.
    std::u32string line = DecodeUtf8(Value());
    if (deletes && !line.empty()) line.pop_back();
    for (const char32_t letter : DecodeUtf8(Input::TypedText())) {
        // Control characters are dropped. With digits only and a limit of 5, typing "5a6" after
        // "1234" gives "12345": "a" is unwanted and "6" finds the line full.
        const bool isWanted = _takesDigitsOnly ? letter >= U'0' && letter <= U'9' : letter >= U' ';
        if (isWanted && std::cmp_less(line.size(), _maxLength)) line += letter;
    }
    SetValue(EncodeUtf8(line));
}

void InputField::Draw(Painter& painter) const {
    if (!HasFocus() || !_label) return;
    const SceneObject& label = _label->Object();
    const Rect line = label.LocalRect();
    // Relies on the left alignment set in `Awake`. A label at x = 10 with 40 units of text puts
    // the caret's centre at 53; longer text holds it at the label's right edge.
    const Vec2 end{line.x + std::min(_label->PreferredSize().x, line.width) + kCaretWidth, line.Center().y};
    // Goes from the label's space through the world into this object's, in which the painter
    // draws.
    painter.Transformed(Object().LocalToWorld().Inverse() * label.LocalToWorld())
        .Fill(Rect::Around(end, {kCaretWidth, _label->style.size}), {_label->color});
}

}  // namespace glacet
