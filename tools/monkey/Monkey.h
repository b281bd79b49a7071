/// The random player. It plays the app of the current runtime with touches, drags and keys, in the driver's
/// hands, leaning towards buttons and board cells so that it gets somewhere, and watches for a screen that
/// cannot be left.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/storage/JsonFwd.h"

namespace glacet::monkey {

/// What one seed's run came to. Plain data, for it passes between processes as JSON.
struct Outcome {
    double gameSeconds = 0;
    int touches = 0;
    int drags = 0;
    int keys = 0;
    /// Made by the bot, which the player lets play now and then.
    int botMoves = 0;
    /// The UI types that were open at some time.
    std::set<std::string> screens;
    /// What went wrong; empty if nothing did.
    std::string finding;
    /// The last actions before the end, as the driver's commands where it has them.
    std::vector<std::string> lastActions;

    /// Counts in the time, the actions and the screens of another run.
    void Add(const Outcome& other);
};

Json ToJson(const Outcome& outcome);
/// Throws `Json::exception` if it does not come from `ToJson`.
Outcome OutcomeFrom(const Json& json);

/// Plays for that much game time, or until a finding. The seed is the player's own: the app has its own.
/// `beforeAction` runs before each thing that the player does.
Outcome Play(std::uint64_t seed, double seconds, const std::function<void()>& beforeAction = {});

}  // namespace glacet::monkey
