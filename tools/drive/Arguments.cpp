/*
 * Cuts a command's argument text from the front: each reader takes a word off what remains and
 * converts it, and a missing or malformed word ends in a CommandError that shows the usage. The
 * text and the usage are held as views, so both must outlive the object.
 */
#include "drive/Arguments.h"

#include <utility>

#include "platform/core/Strings.h"

namespace glacet::Driver {

Arguments::Arguments(std::string_view text, std::string_view usage)
    : _text(text), _rest(Trim(text)), _usage(usage) {}

std::string Arguments::Word() {
    if (!HasMore()) Refuse();
    std::string word(_rest.substr(0, _rest.find_first_of(" \t")));
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

int Arguments::Integer() {
    const std::optional<int> number = ParseInt(Word());
    if (!number) Refuse();
    return *number;
}

float Arguments::Number() {
    const std::optional<float> number = ParseFloat(Word());
    if (!number) Refuse();
    return *number;
}

double Arguments::Duration() {
    constexpr float kDay = 24 * 60 * 60;
    const float seconds = Number();
    if (seconds < 0 || seconds > kDay) throw CommandError("a time is from 0 to 86400 seconds");
    return seconds;
}

std::string Arguments::Rest() {
    if (!HasMore()) Refuse();
    return std::string(std::exchange(_rest, {}));
}

std::string Arguments::Verbatim() const {
    // The text begins with the blank that ended the command's name, so a single character means
    // that nothing follows. From "  a" this returns " a".
    if (_text.size() <= 1) Refuse();
    return std::string(_text.substr(1));
}

void Arguments::End() const {
    if (HasMore()) Refuse();
}

void Arguments::Refuse() const {
    throw CommandError("usage: " + std::string(_usage));
}

}  // namespace glacet::Driver
