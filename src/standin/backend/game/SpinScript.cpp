/*
 * Runs the prize wheel: it settles how a spin is paid for, records it, draws a prize and adds the
 * coins. The rows of the spin table are its only memory. Today's rows, counted by payment, show
 * whether the free spin is left and how many ad spins were used, and the count of all the player's
 * rows numbers the draw. The payment must therefore be settled before the row is written, and the
 * total counted after it.
 */
#include "standin/backend/game/Records.h"
#include "standin/backend/game/Scripts.h"
#include "standin/backend/http/Hash.h"

namespace glacet::standin::backend {
namespace {

constexpr std::int64_t kSpinPrice = 2;
// The client spins after an ad even when its claim failed, so these spins are rationed and not proven.
constexpr std::int64_t kAdSpinsPerDay = 12;

struct Prize {
    int result;
    int coins;
    int chance;
};

constexpr int kAllChances = 1000;
// The chances add up to kAllChances, so each is a share in a thousand. Keep that sum when changing
// one, because any shortfall goes to the first prize.
constexpr Prize kPrizes[] = {{1, 100, 260}, {2, 150, 220}, {3, 200, 180}, {4, 250, 130}, {5, 300, 100},
                             {7, 500, 60},  {8, 1000, 35}, {6, 5000, 12}, {9, 10000, 3}};

// Takes each chance off the roll until it falls below zero. A roll of 500 becomes 240, then 20,
// then -160, and so wins the third entry, 200 coins.
const Prize& PrizeFor(int roll) {
    for (const Prize& prize : kPrizes) {
        roll -= prize.chance;
        if (roll < 0) return prize;
    }
    return kPrizes[0];
}

std::int64_t Today(const World& world) {
    // The division drops the remainder, so the day changes at the same moment for all players, not
    // 24 hours after a spin.
    return world.now / kSecondsPerDay;
}

// The words for `paidWith` must be those that Charge returns, since they are what the rows hold.
std::int64_t SpinsToday(World& world, const Account& account, std::string_view paidWith) {
    return world.database
        .Number("SELECT count(*) FROM spin WHERE mid = ? AND day = ? AND paid_with = ?",
                {account.mid, Today(world), paidWith})
        .value_or(0);
}

int FreeSpins(World& world, const Account& account) {
    return SpinsToday(world, account, "nothing") == 0 ? 1 : 0;
}

/// Takes payment for a spin and says what it was.
std::string_view Charge(World& world, const Json& packet, Account& account) {
    // An ad is looked at first, so a spin paid with one leaves the free spin of the day untouched.
    if (Integer(packet, "ads") == 1) {
        Require(SpinsToday(world, account, "ad") < kAdSpinsPerDay, Code::TooSoon, "No more spins today.");
        return "ad";
    }
    if (FreeSpins(world, account) > 0) return "nothing";
    account.PayGems(kSpinPrice);
    return "gems";
}

}  // namespace

Json SpinData(World& world, const Account& account) {
    const auto days =
        world.database.Number("SELECT count(DISTINCT day) FROM spin WHERE mid = ?", {account.mid});
    return {{"daily_spin", FreeSpins(world, account)}, {"daily_spin_days", days.value_or(0)}};
}

Json Spin(World& world, const Json& packet, Account& account) {
    Require(Text(packet, "uid") == Uid(account), Code::NotLoggedIn, "That is somebody else's spin.");
    // Charge runs while the arguments are built, before the insert. Its counts thus leave out this
    // spin, and a spin that is refused leaves no row.
    world.database.Run("INSERT INTO spin VALUES (?, ?, ?)",
                       {account.mid, Today(world), Charge(world, packet, account)});
    // The total includes the new row, so each spin of a player draws with a new number, while the
    // same seed, player and total give the same prize again.
    const auto total =
        world.database.Number("SELECT count(*) FROM spin WHERE mid = ?", {account.mid}).value_or(0);
    const Prize& prize = PrizeFor(Draw(kAllChances, "spin", world.options.seed, account.mid, total));
    account.coins += prize.coins;
    return {{"info", MemberRecord(world, account)},
            {"daily_spin",
             {{"daily", FreeSpins(world, account)},
              {"total", total},
              {"slot", prize.coins},
              {"result", prize.result},
              {"ads", SpinsToday(world, account, "ad")}}}};
}

}  // namespace glacet::standin::backend
