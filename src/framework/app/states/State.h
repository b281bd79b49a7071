/// Where the app is, and what a switch can take along.
#pragma once

#include <string_view>

namespace glacet {

enum class State { None, Start, Title, Lobby, Play };

std::string_view NameOf(State state);

class IStateParam {
public:
    virtual ~IStateParam() = default;
    [[nodiscard]] virtual State GetOwnerType() const = 0;
};

}  // namespace glacet
