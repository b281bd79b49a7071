/// The shapes of a movement, and values that follow keyframes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace glacet {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

/// How far a movement has come when the share `t` (0 to 1) of its time has passed.
float Eased(Ease ease, float t);
/// "linear", "outQuad", ...
std::optional<Ease> ParseEase(std::string_view name);

/// A value over time. It holds its first key before that key's time and its last key after.
class Curve {
public:
    explicit Curve(float constant = 0) : _keys{{0, constant}} {}

    /// A constant, or keys `time:value[:ease]` in order of time; the ease leads into its key.
    static std::optional<Curve> Parse(std::string_view text);

    [[nodiscard]] float At(float time) const;

private:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };

    std::vector<Key> _keys;
};

}  // namespace glacet
