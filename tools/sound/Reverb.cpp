#include "Reverb.h"

#include <array>
#include <cmath>

namespace glacet::sound {
namespace {

/// Primes, so that no two echoes keep falling together.
constexpr std::array<size_t, 8> kDelays = {1021, 1259, 1493, 1777, 2063, 2389, 2731, 3137};
constexpr float kBrightness = 0.55F;
/// Keeps a dying echo out of the denormal range, where arithmetic crawls.
constexpr float kSilence = 1e-12F;

/// A delay line that loses some level, and more treble, on every pass.
class Echo {
public:
    explicit Echo(size_t delay)
        : _line(delay), _gain(std::pow(1e-3F, static_cast<float>(delay) / FramesIn(kReverbSeconds))) {}

    float Listen() {
        _heard += kBrightness * (_line[_position] * _gain - _heard);
        return _heard;
    }

    float Heard() const { return _heard; }

    void Feed(float sample) {
        _line[_position] = sample + kSilence;
        if (++_position == _line.size()) _position = 0;
    }

private:
    std::vector<float> _line;
    size_t _position = 0;
    float _gain;
    float _heard = 0;
};

}  // namespace

void AddReverb(Wave& wave, double amount) {
    std::vector<Echo> echoes(kDelays.begin(), kDelays.end());
    const auto wet = static_cast<float>(amount / 2);
    for (Frame& frame : wave) {
        const float dry = (frame.left + frame.right) / 2;
        float sum = 0;
        for (Echo& echo : echoes) sum += echo.Listen();
        // A Householder reflection: each echo is scattered into all the others without gaining energy.
        const float reflection = 2 * sum / kDelays.size();
        for (size_t i = 0; i < echoes.size(); ++i) {
            Echo& echo = echoes[i];
            (i % 2 == 0 ? frame.left : frame.right) += wet * echo.Heard();
            echo.Feed((i % 4 < 2 ? dry : -dry) + echo.Heard() - reflection);
        }
    }
}

}  // namespace glacet::sound
