/// The bot as the tutorial's pupil: it does what the step on the screen asks for.
#pragma once

#include <optional>

#include "bot/Bot.h"

namespace glacet::bot {

struct Lesson {
    Move taps;
    /// Explanations and paid items do not.
    bool costsMove = false;
};

/// The taps that end the step that has taken over the board. Nothing while there is none.
std::optional<Lesson> CurrentLesson();

}  // namespace glacet::bot
