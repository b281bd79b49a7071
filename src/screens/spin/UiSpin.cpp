/*
 * Dresses a reel and slides it down to the outcome's symbol. RunSpin puts the strip back at its
 * start, fills it with random symbols, places the real one on the end block and then moves the
 * strip with a tween, whose end is reported through the returned stream. The outcome is thus fixed
 * before anything moves, and the animation has no say in it.
 */
#include "screens/spin/UiSpin.h"

#include <cmath>

#include "framework/app/CoreServices.h"
#include "framework/services/ResMgr.h"
#include "platform/anim/Tween.h"
#include "platform/core/Random.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Image.h"

namespace glacet {
namespace {

constexpr int kBlockHeight = 500;

using Point = UiSpin::Point;

// Outcomes of 500 and 1000 mix two symbols, so the reel matters: 500 shows G1 on reel 1 and
// SlotSymbol on reels 2 and 3, while 1000 has its G1 on reel 3. A number outside the enum, which a
// cast can produce, ends at None.
ResMgr::ResType SymbolOf(int slotIdx, Point pointType) {
    using enum ResMgr::ResType;
    switch (pointType) {
        case Point::Point_100: return G4;
        case Point::Point_150: return G7;
        case Point::Point_200: return G5;
        case Point::Point_250: return G3;
        case Point::Point_300: return G2;
        case Point::Point_5000: return G1;
        case Point::Point_500: return slotIdx == 1 ? G1 : SlotSymbol;
        case Point::Point_1000: return slotIdx == 3 ? G1 : SlotSymbol;
        case Point::Point_10000: return SlotSymbol;
    }
    return None;
}

void Show(Image& block, SpriteRef symbol) {
    // Has to test the symbol before the next line moves it away. A null symbol hides the block.
    block.SetEnabled(symbol != nullptr);
    block.sprite = std::move(symbol);
}

}  // namespace

void UiSpin::Configure(const Properties& properties) {
    _moveTime = properties.Float("moveTime");
    _endBlockIdx = properties.Int("endBlockIdx");
    _spin = properties.Object("Spin");
    _endBlock_Image = properties.Ref<Image>("endBlock_Image");
    _slotImgs = properties.Refs<Image>("slotImgs");
}

std::shared_ptr<Observable<int>> UiSpin::RunSpin(int slotIdx, Point pointType) {
    _turning.Restart();
    _spin->transform.position = {};
    Changesprite();
    // Follows the random fill, so that the outcome's symbol stays even if the end block is also
    // one of slotImgs.
    CheckValue(slotIdx, pointType);

    auto rxResult = std::make_shared<Subject<int>>();
    // With endBlockIdx 14 the strip travels 14 * 500 = 7000 units, which brings the end block into
    // the window.
    const auto moveLen = static_cast<float>(_endBlockIdx * kBlockHeight);
    Tween::Value(_turning, 0, -moveLen, _moveTime,
                 [this](float y) { _spin->transform.position.y = std::round(y); })
        .WithEase(Ease::OutQuad)
        .OnComplete([rxResult, slotIdx] {
            rxResult->OnNext(slotIdx);
            rxResult->OnCompleted();
        });
    return rxResult;
}

void UiSpin::Changesprite() const {
    for (Image* image : _slotImgs) {
        const int belowJackpot =
            Random::Shared().Range(static_cast<int>(Point::Point_100), static_cast<int>(Point::Point_10000));
        SetSlotImg(static_cast<Point>(belowJackpot), *image);
    }
}

void UiSpin::SetSlotImg(Point pointType, Image& slotImg) {
    // Reel 0 stands for no real reel, so a filler for 500 or 1000 is SlotSymbol.
    Show(slotImg, GetSlotImg(0, pointType));
}

void UiSpin::CheckValue(int slotIdx, Point pointType) const {
    Show(*_endBlock_Image, GetSlotImg(slotIdx, pointType));
}

SpriteRef UiSpin::GetSlotImg(int slotIdx, Point pointType) {
    return CoreServices::Res()->GetSprite(SymbolOf(slotIdx, pointType));
}

}  // namespace glacet
