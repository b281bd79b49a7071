/// The sprites and help texts of currencies, colours, boosters and paid items. Each lookup gives null, or the
/// empty text, for what it does not know.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace glacet {

class ResMgr final : public Component {
public:
    enum class ResType {
        None,
        Gem,
        Coin,
        Life,
        G1,
        G2,
        G3,
        G4,
        G5,
        G6,
        G7,
        G8,
        SlotSymbol,
        Active_Star,
        Deactive_Star,
        FB_Logout,
        Apple_Logout,
    };

    /// The fixed sprites are rows of the template: `<ResInfo type="Coin" sprite="Icon_coin"/>`.
    void Configure(const Properties& properties) override;

    [[nodiscard]] SpriteRef GetSprite(ResType type) const;
    static SpriteRef GetSprite(std::string_view name);

    static SpriteRef GetBoosterSprite(int iid);
    static std::string GetBoosterDesc(int iid);
    static SpriteRef GetInGameItemSprite(int iid);
    static std::string GetInGameItemDesc(int iid);

private:
    std::map<ResType, SpriteRef> _resDic;
};

}  // namespace glacet
