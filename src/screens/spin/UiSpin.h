/// One reel of the daily spin: a strip of symbols that runs down to the one that the server has decided on.
///
///     <UiSpin moveTime="2" endBlockIdx="14"/>
///
/// The children of `slotImgs` lie a block apart, `endBlock_Image` being `endBlockIdx` blocks above the
/// window.
#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace glacet {

class Image;

class UiSpin final : public Component {
public:
    /// An outcome, as the server numbers them, named after the coins that it pays.
    enum class Point {
        Point_100 = 1,
        Point_150,
        Point_200,
        Point_250,
        Point_300,
        Point_5000,
        Point_500,
        Point_1000,
        Point_10000,
    };

    void Configure(const Properties& properties) override;

    /// The stream gives `slotIdx` when the reel has stopped.
    std::shared_ptr<Observable<int>> RunSpin(int slotIdx, Point pointType);

private:
    /// What reel 1, 2 or 3 shows for an outcome; null for one that is not known.
    static SpriteRef GetSlotImg(int slotIdx, Point pointType);
    static void SetSlotImg(Point pointType, Image& slotImg);
    void CheckValue(int slotIdx, Point pointType) const;
    void Changesprite() const;

    float _moveTime = 0;
    int _endBlockIdx = 0;
    SceneObject* _spin = nullptr;
    Image* _endBlock_Image = nullptr;
    std::vector<Image*> _slotImgs;
    /// Owns the spin that is under way.
    Scope _turning{this};
};

}  // namespace glacet
