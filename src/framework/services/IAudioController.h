/// What the board needs of the audio service.
#pragma once

#include <string_view>

namespace glacet {

class IAudioController {
public:
    virtual ~IAudioController() = default;

    virtual void Play(std::string_view clipName) = 0;
    virtual void Stop(std::string_view clipName) = 0;
};

}  // namespace glacet
