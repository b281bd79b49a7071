/// A factory's table of which class each code stands for.
#pragma once

#include <string_view>

#include "board/engine/LevelScope.h"

namespace glacet {

/// One row. All classes of a table derive from `Base`, and are constructed from a `Context`.
template <class Base, class Context>
struct Kind {
    template <class Class>
    static constexpr Kind Of(std::string_view code) {
        return {code,
                [](LevelScope* level, Context context) -> Base* { return level->Make<Class>(context); }};
    }

    std::string_view code;
    Base* (*make)(LevelScope*, Context);
};

/// The level owns the new object. Null if the table lacks the code.
template <class Kinds, class Context>
auto MakeOfKind(const Kinds& kinds, std::string_view code, LevelScope* level, const Context& context)
    -> decltype(kinds[0].make(level, context)) {
    for (const auto& kind : kinds) {
        if (kind.code == code) return kind.make(level, context);
    }
    return nullptr;
}

}  // namespace glacet
