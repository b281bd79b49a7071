/*
 * Shows a balance that is set once by Init and then kept up to date by a stream. Both go through
 * SetCount, so the number has the same format either way.
 */
#include "screens/store/UiHudCurrency.h"

#include "framework/app/CoreServices.h"
#include "framework/services/ResMgr.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/store/Store_Popup.h"

namespace glacet {

void UiHudCurrency::Configure(const Properties& properties) {
    _currency_Image = properties.Ref<Image>("currency_Image");
    _count_Text = properties.Ref<Text>("count_Text");
    // The Button is optional; without one the counter only displays.
    if (auto* button = Object().GetComponent<Button>()) button->OnClick.Add(this, &UiHudCurrency::Clk_Shop);
}

void UiHudCurrency::Init(Type type, std::int64_t count) {
    _type = type;
    _currency_Image->sprite =
        CoreServices::Res()->GetSprite(type == Type::Coin ? ResMgr::ResType::Coin : ResMgr::ResType::Gem);
    SetCount(count);
}

Observable<std::int64_t>& UiHudCurrency::SubObservable(Observable<std::int64_t>& stream) {
    stream.Subscribe(this, &UiHudCurrency::SetCount);
    // Hands back the stream it was given, so that the caller can go on using it.
    return stream;
}

void UiHudCurrency::SetCount(std::int64_t count) {
    _count_Text->text = WithThousands(count);
}

void UiHudCurrency::Clk_Shop() const {
    // Uses the currency from Init, or gems if Init has not run.
    Store_Popup::Open(_type);
}

}  // namespace glacet
