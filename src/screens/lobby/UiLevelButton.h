/// One level on the map. It is used again for every page, and its object is named after the level that it
/// shows: "Level_17".
#pragma once

#include "platform/reactive/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace glacet {

class Button;
class Image;
class Text;
class UiLevelGrid;
class UiStarPoint;

class UiLevelButton final : public Component {
public:
    /// `open`, `current` and `locked` name the sprites of the ball; `openOutline` and so on edge its number.
    void Configure(const Properties& properties) override;

    void Init(int stageLv, int level, int starPoint, bool active, bool isLight, UiLevelGrid* uiGrid);

    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] Event<>& OnClickAsObservable() const;

private:
    void Clk_LevelBtn() const;

    Button* _level_Button = nullptr;
    Image* _ball_Image = nullptr;
    Text* _level_Text = nullptr;
    UiStarPoint* _uiStarPoint = nullptr;
    SceneObject* _light_Go = nullptr;

    struct Look {
        SpriteRef ball;
        Color outline;
    };
    Look _open;
    Look _current;
    Look _locked;

    UiLevelGrid* _uiGrid = nullptr;
    int _stageLv = 0;
    int _level = 0;
    int _starPoint = 0;
};

}  // namespace glacet
