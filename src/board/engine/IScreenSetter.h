/// A component that makes room for a banner by changing `Config->START_Y`. The engine looks for one in the
/// scene when it loads a level. The board, and the taps on it, follow `START_Y` whenever it changes.
#pragma once

namespace glacet {

class IScreenSetter {
public:
    virtual ~IScreenSetter() = default;

    virtual void UpdateInGameCenterPosition() = 0;
};

}  // namespace glacet
