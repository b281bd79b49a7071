/// Why the app cannot start with the options and settings that it was given, in one line for the user.
#pragma once

#include <stdexcept>

namespace glacet {

class StartError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace glacet
