/// What follows a command's name, taken word by word. What is missing, wrong or left over fails the command.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace glacet::Driver {

/// Thrown to fail a command; its text becomes the reply's "error".
class CommandError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Arguments {
public:
    /// `usage` is the command's form, for the error.
    Arguments(std::string_view text, std::string_view usage);

    [[nodiscard]] bool HasMore() const { return !_rest.empty(); }

    std::string Word();
    int Integer();
    float Number();
    /// From 0 to a day.
    double Duration();
    /// All that is left, blanks included.
    std::string Rest();
    /// All that follows the one blank after the command's name, exactly as written.
    [[nodiscard]] std::string Verbatim() const;
    /// To be called before the command acts.
    void End() const;

private:
    [[noreturn]] void Refuse() const;

    std::string_view _text;
    std::string_view _rest;
    std::string_view _usage;
};

}  // namespace glacet::Driver
