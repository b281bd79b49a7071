/// A counter of gems or coins, which opens their store when it is tapped. Its template is
/// `Widgets/CurrencyCounter`.
#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"
#include "platform/scene/Component.h"
#include "screens/store/StoreData.h"

namespace glacet {

class Image;
class Text;

class UiHudCurrency final : public Component {
public:
    using Type = StoreData::StoreType;

    void Configure(const Properties& properties) override;

    void Init(Type type, std::int64_t count);
    /// Follows the stream for as long as the counter exists.
    Observable<std::int64_t>& SubObservable(Observable<std::int64_t>& stream);
    /// Shows the number until the stream has another.
    void SetCount(std::int64_t count);

private:
    void Clk_Shop() const;

    Image* _currency_Image = nullptr;
    Text* _count_Text = nullptr;
    Type _type = Type::Gem;
};

}  // namespace glacet
