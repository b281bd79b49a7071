/// Gives a text the Korean font when it holds letters that the Latin one lacks. It manages the `Text` of the
/// object that `tmpText` names, or else of its own.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace glacet {

class Text;

class UiTmpLocaleSet final : public Component {
public:
    void Configure(const Properties& properties) override;

    [[nodiscard]] std::string text() const;
    /// Writes the text and chooses its font. A text written straight to the `Text` keeps the font it has.
    void text(std::string value);

    /// Only chooses the font, as for `targetText`.
    void SetText(std::string_view targetText);

private:
    void Awake() override;

    Text* _tmpText = nullptr;
    RoutineHandle _firstChoice;
};

}  // namespace glacet
