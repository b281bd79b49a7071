/// One line that the player types. A press gives it the keyboard, and a press elsewhere takes it away.
/// `label` names the `Text` that shows the line; the optional `placeholder` shows while it is empty.
///
///     <InputField label="Label" placeholder="Hint" text="" maxLength="256" digitsOnly="false"/>
#pragma once

#include <string>

#include "platform/reactive/Observable.h"
#include "platform/ui/Control.h"

namespace glacet {

class Text;

class InputField final : public Control {
public:
    void Configure(const Properties& properties) override;

    [[nodiscard]] const std::string& Value() const { return _value.Value(); }
    void SetValue(std::string value);
    /// Gives the current text on subscription, then each change.
    Observable<std::string>& OnValueChanged() { return _value; }

    void Focus();
    [[nodiscard]] bool HasFocus() const;
    /// The field that has the keyboard, or null.
    static InputField* Focused();

    void OnPress(Vec2) override { Focus(); }
    void Draw(Painter& painter) const override;

    /// Return was pressed.
    Event<const std::string&> OnSubmit;

private:
    static constexpr int kDefaultMaxLength = 256;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void TakeTyping();

    ReactiveProperty<std::string> _value;
    Handle<Text> _label;
    Handle<SceneObject> _placeholder;
    int _maxLength = kDefaultMaxLength;
    bool _takesDigitsOnly = false;
};

}  // namespace glacet
