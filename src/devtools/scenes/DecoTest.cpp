/*
 * Configure builds a chain of decorators over scene objects: the background, a text layer on it
 * and a picture layer on that. Show on the outermost layer goes down the chain first, so the parts
 * appear from the background outwards.
 */
#include "devtools/scenes/DecoTest.h"

#include "platform/core/Log.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"

namespace glacet {

DecoTest::DecoBase::DecoBase(SceneObject* bgImg) : _bgImg(bgImg) {
    LogInfo("Create DecoBase");
}

void DecoTest::DecoBase::Show() {
    _bgImg->SetActive(true);
}

DecoTest::SlotDeco& DecoTest::SlotDeco::SetDeco(IDecoTest* deco) {
    _baseDeco = deco;
    return *this;
}

void DecoTest::Layer::Show() {
    if (_baseDeco) _baseDeco->Show();
    _part->SetActive(true);
}

void DecoTest::PlusBtn::Show() {
    _plusBtn->OnClick.Add(_plusBtn, [] { LogInfo("Click Plus Btn!"); });
    _plusBtn->Object().SetActive(true);
}

void DecoTest::Configure(const Properties& properties) {
    // Keep this order: the layers store plain pointers to the decorator before them, which must
    // already exist in its optional.
    decoBase.emplace(properties.Object("bgImg"));
    deco1.emplace(&*decoBase, properties.Object("deco1_Text"));
    deco2.emplace(&*deco1, properties.Object("AppleImg"));
    plusBtn.emplace(properties.Ref<Button>("plusBtn"));
}

}  // namespace glacet
