/// What a player can own or be rewarded with.
#pragma once

namespace glacet {

enum class CurrencyType { None, Gem, Coin, Life, Move };

}  // namespace glacet
