/// The cover that lies over everything, and takes every touch, while the app waits.
#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

class Image;

class UiLoadingScreen final : public Component {
public:
    void Configure(const Properties& properties) override;

    void SetActive(bool isEnable) { Object().SetActive(isEnable); }
    /// The picture for a request, and that for a scene.
    void SetBlackScreen() { Show(_blackScreen); }
    void SetLoadingScreen() { Show(_sceneScreen); }

private:
    struct Picture {
        SpriteRef sprite;
        Color color;
    };

    void Show(const Picture& picture);

    Picture _blackScreen;
    Picture _sceneScreen;
    Image* _loadingImage = nullptr;
};

}  // namespace glacet
