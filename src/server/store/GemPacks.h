/// The gem packs that the store sells for money. They are fixed in the client: each is an offer of the game
/// server, by its `lid`, and a product of the platform's store.
#pragma once

#include <array>
#include <string_view>

namespace glacet {

struct GemPack {
    float price = 0;
    int gems = 0;
    std::string_view lid;
    std::string_view storeId;
};

/// Cheapest first, as the gem store lists them.
inline constexpr std::array kGemPacks{
    GemPack{4.99f, 50, "7", "glacet_gems_7"},
    GemPack{9.99f, 110, "3", "glacet_gems_3"},
    GemPack{19.99f, 230, "9", "qv_230_jewel_shop"},
    GemPack{39.99f, 500, "10", "qv_500_jewel_shop"},
};

}  // namespace glacet
