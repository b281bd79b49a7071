/// The drivers of the test scenes that each try one mechanism by itself.
#pragma once

#include <vector>

#include "screens/spin/UiSpin.h"

namespace glacet {

class Button;
class RawImage;
class Text;

/// "StateTest": switches the app's state by hand. Its panel outlives the scenes that this loads.
class TestSceneMain final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    void Start() override;
    void ShowStates() const;

    Text* _curStateText = nullptr;
};

/// "AtlasTest": finds a sprite by its name.
class AtlasTest final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    void Start() override;

    Image* _viewImage = nullptr;
};

/// "ImageDownload": fetches the profile picture of `picture_test.object_id`, once for each image.
class ImageDownload final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    void Start() override;

    std::vector<RawImage*> _rawImgs;
};

/// "JsonTest": a spotlight that lies over a button, and passes its clicks on to it.
class JsonTest final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    void Start() override;
    void Clk_Spotlight() const;

    Button* _target = nullptr;
    Button* _spotlight = nullptr;
};

/// "SpinTest": runs the daily spin's three reels to the outcome `pointType`.
class SpinTest final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    void Clk_SpinBtn();

    std::vector<UiSpin*> _spins;
    UiSpin::Point _pointType = UiSpin::Point::Point_100;
    /// Owns the handlers of the spin that is under way.
    Scope _spinning{this};
    std::size_t _turningReels = 0;
};

}  // namespace glacet
