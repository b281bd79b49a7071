/*
 * Checks what play, purchases, spins and ads add to or take from an account. The tests talk to the
 * server through the game's own scripts, use SetProgress to put the account at a chosen level or
 * balance, and compare coins and gems afterwards. The sums rest on a new device account holding
 * 3000 coins, 50 gems and three of item 2. Several scripts need a level in play, which is why
 * tests call ma_game_start.php before them.
 */
#include "standin/backend/BackendTest.h"

namespace glacet::standin {
namespace {

class BackendEconomy : public BackendTest {
protected:
    BackendEconomy() { LogIn(); }

    // Returns the reply's return code, 0 for success. Kinds that take no count leave it empty.
    int Exchange(std::string_view kind, std::string_view target, std::string_view count = "") const {
        return Code("ma_exchange_gem.php",
                    {{"calltype", kind}, {"target_id", target}, {"target_count", count}});
    }

    /// The fields with which each platform's client proves a purchase.
    Json Buy(AppStore store, std::string_view product) const {
        const std::string payload = Json::parse(server->MakeReceipt(store, product))["Payload"];
        // Apple's client sends the payload itself in Base64 and names the product beside it.
        if (store == AppStore::Apple) return {{"receipt", Base64(payload)}, {"iap_item", product}};
        // The Android payload is JSON that holds more JSON as text under "json", so it is parsed
        // twice and the inner part goes out as an object.
        const Json signedData = Json::parse(payload);
        return {{"signature", signedData["signature"]},
                {"signed_data", Json::parse(signedData["json"].get<std::string>())}};
    }

private:
    static std::string Base64(std::string_view bytes) {
        constexpr std::string_view kDigits =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string text;
        for (std::size_t bit = 0; bit < bytes.size() * 8; bit += 6) {
            const unsigned next = bit / 8 + 1 < bytes.size() ? bytes[bit / 8 + 1] : 0;
            // Two neighbouring bytes form a 16-bit window from which six bits are taken. For "M"
            // (0x4D), bit 0 shifts by 10 and gives 19, "T"; bit 6 shifts by 4 and gives 16, "Q".
            text += kDigits[(bytes[bit / 8] << 8 | next) >> (10 - bit % 8) & 63];
        }
        // Negating the unsigned size modulo 4 gives the padding: two characters need two signs, as
        // in "TQ==", and four need none.
        return text + std::string(-text.size() % 4, '=');
    }
};

TEST_F(BackendEconomy, AWinPaysForEachNewStarAndKeepsTheBest) {
    Json first = Win(1, 2000);
    EXPECT_EQ(first["reward_coin"], 30);
    EXPECT_EQ(first["member"]["game_level"], "2");
    // The first two stars were paid for by the earlier win, so 3500 points earn just the third
    // star's 40.
    EXPECT_EQ(Win(1, 3500)["reward_coin"], 40);

    Data("ma_game_start.php", {{"gid", "1"}});
    Json lost = Data("ma_game_end.php", {{"gid", "1"}, {"result", "fail"}, {"score", "0"}});
    // A loss counts as a try but leaves the best score and its stars alone. The coins are 3000 +
    // 30 + 40.
    EXPECT_EQ(lost["game_history"]["1"]["best_score"], "3500");
    EXPECT_EQ(lost["game_history"]["1"]["star_point"], "3");
    EXPECT_EQ(lost["game_history"]["1"]["try_count"], "3");
    EXPECT_EQ(Coins(), 3070);

    // No level is in play now, so a better result is refused. Level 3 is refused too, because the
    // player has got no further than level 2.
    EXPECT_NE(Code("ma_game_end.php", {{"gid", "1"}, {"result", "success"}, {"score", "9000"}}), 0);
    EXPECT_NE(Code("ma_game_start.php", {{"gid", "3"}}), 0);
}

// A client that lost the reply may send the same end again and gets an equal answer, with the
// coins staying at 3000 + 30. An end with another score or result is refused, since no level is in
// play.
TEST_F(BackendEconomy, AResultSentAgainIsAnsweredAgainAndPaysNothingMore) {
    const Json won = {{"gid", "1"}, {"result", "success"}, {"score", "2000"}};
    const Json first = Win(1, 2000);
    EXPECT_EQ(Data("ma_game_end.php", won), first);
    EXPECT_EQ(Coins(), 3030);
    EXPECT_NE(Code("ma_game_end.php", {{"gid", "1"}, {"result", "success"}, {"score", "3500"}}), 0);
    EXPECT_NE(Code("ma_game_end.php", {{"gid", "1"}, {"result", "fail"}, {"score", "0"}}), 0);

    Data("ma_game_start.php", {{"gid", "2"}});
    const Json lost = {{"gid", "2"}, {"result", "fail"}, {"score", "0"}};
    const Json loss = Data("ma_game_end.php", lost);
    EXPECT_EQ(Data("ma_game_end.php", lost), loss);
    EXPECT_EQ(loss["game_history"]["2"]["try_count"], "1");
    // Only the last end is answered again.
    EXPECT_NE(Code("ma_game_end.php", won), 0);
}

TEST_F(BackendEconomy, WhoeverWinsTheLastLevelStaysOnIt) {
    // Fields left out of SetProgress keep their values, so this moves the level and nothing else.
    server->SetProgress({.level = kLastLevel});
    EXPECT_EQ(Win(kLastLevel, 1000)["member"]["game_level"], "20");
    EXPECT_NE(Code("ma_game_start.php", {{"gid", "21"}}), 0);
}

TEST_F(BackendEconomy, BoostersAreChargedTogetherOrNotAtAll) {
    const auto start = [this](const char* second) {
        return Code("ma_game_start.php", {{"gid", "1"}, {"special_ball_1", "1"}, {"special_ball_2", second}});
    };
    // Booster 1 costs 300, so adding 29 at 600 makes 900, one coin too many. The others fail for
    // reasons other than money: 3 unlocks at level 9, 4 has a different itid and "x" is no item.
    // None of the refusals may charge for booster 1. With booster 2 the price is 300 + 400, which
    // leaves 199.
    server->SetProgress({.coins = 899});
    for (const char* refused : {"29", "3", "4", "x"}) EXPECT_NE(start(refused), 0) << refused;
    EXPECT_EQ(Coins(), 899);
    EXPECT_EQ(start("2"), 0);
    EXPECT_EQ(Coins(), 199);
}

TEST_F(BackendEconomy, EachExchangeCostsWhatItsScreenSays) {
    const struct {
        const char *kind, *target, *count;
        int gems, coins;
    } cases[] = {{"refill", "0", "", 5, 0},        {"coin", "22", "", 30, 10'000},
                 {"coin", "23", "", 95, 35'000},   {"coin", "28", "", 559, 500'000},
                 {"coin_item", "1", "", 20, 0},    {"coin_item", "3", "", 35, 0},
                 {"coin_item", "29", "", 40, 0},   {"item", "2", "", 19, 0},
                 {"move_package", "2", "", 14, 0}, {"gate", "1", "2", 6, 0}};
    // The refill, the move package and the coin items are sold only while a level is in play.
    Data("ma_game_start.php", {{"gid", "1"}});
    for (const auto& exchange : cases) {
        SCOPED_TRACE(std::string(exchange.kind) + " " + exchange.target);
        // One gem short must fail and the exact price must succeed, which pins the price from both
        // sides. Coins start at 0, so what is there afterwards came from the exchange.
        server->SetProgress({.coins = 0, .gems = exchange.gems - 1});
        EXPECT_NE(Exchange(exchange.kind, exchange.target, exchange.count), 0);
        server->SetProgress({.gems = exchange.gems});
        EXPECT_EQ(Exchange(exchange.kind, exchange.target, exchange.count), 0);
        EXPECT_EQ(Gems(), 0);
        EXPECT_EQ(Coins(), exchange.coins);
    }
    Json items = UserData()["ingame_history"];
    // The three that the player starts with and the param_count of 3 that the item's catalogue
    // entry gives.
    EXPECT_EQ(items["2"]["left_count"], "6");
    EXPECT_EQ(items["3"]["left_count"], "1");

    server->SetProgress({.gems = 1000});
    // With 1000 gems at hand money is no obstacle: item 5 unlocks at level 19, a negative count
    // must not pay gems out, and "1" is not accepted as a coin pack.
    EXPECT_NE(Exchange("item", "5"), 0);
    EXPECT_NE(Exchange("gate", "1", "-3"), 0);
    EXPECT_NE(Exchange("coin", "1"), 0);
    EXPECT_EQ(Gems(), 1000);
}

TEST_F(BackendEconomy, WhatIsForTheBoardNeedsALevelInPlay) {
    server->SetProgress({.gems = 1000});
    const auto refusals = [this] {
        std::vector<int> codes;
        for (const auto& [kind, target] :
             {std::pair{"refill", "0"}, {"move_package", "2"}, {"coin_item", "1"}})
            codes.push_back(Exchange(kind, target));
        codes.push_back(Code("ma_use_item.php", {{"iid", "2"}}));
        return codes;
    };
    // There is one code for each of the three exchanges and one for the use of an item, in the
    // order of the calls.
    const std::vector<int> notPlaying(4, 1103);
    EXPECT_EQ(refusals(), notPlaying);
    Data("ma_game_start.php", {{"gid", "1"}});
    EXPECT_EQ(refusals(), std::vector<int>(4, 0));
    Data("ma_game_end.php", {{"gid", "1"}, {"result", "fail"}, {"score", "0"}});
    EXPECT_EQ(refusals(), notPlaying);
    // Only the middle round is charged: 5 for the refill, 14 for the moves and 20 for the item.
    EXPECT_EQ(Gems(), 1000 - 5 - 14 - 20);
}

TEST_F(BackendEconomy, AGateOpensOnlyOnceTheLevelsBeforeItAreWon) {
    server->SetProgress({.level = 15, .gems = 100});
    // Three keys at 3 gems each are enough for the gate, yet it answers 1102 until level 15 is
    // won. That leaves 100 - 9 = 91 gems.
    ASSERT_EQ(Exchange("gate", "1", "3"), 0);
    EXPECT_EQ(Code("ma_open_tbox.php", {{"tid", "2"}}), 1102);
    Win(15, 2000);
    EXPECT_EQ(Data("ma_open_tbox.php", {{"tid", "2"}})["tbox_open_data"]["target_box"], "2");
    EXPECT_EQ(Gems(), 91);
}

TEST_F(BackendEconomy, ItemsRunOut) {
    Data("ma_game_start.php", {{"gid", "1"}});
    // The three calls use up the starting stock, counting down to 0; the next is refused.
    for (const int left : {2, 1, 0}) EXPECT_EQ(Data("ma_use_item.php", {{"iid", "2"}})["left_count"], left);
    EXPECT_NE(Code("ma_use_item.php", {{"iid", "2"}}), 0);
}

TEST_F(BackendEconomy, AGateTakesKeysFromStarsWaitingAndGems) {
    server->SetProgress({.level = 15});
    Json last = Win(15, 2000);
    // The win itself brings the first of the three keys that the gate needs.
    EXPECT_EQ(last["key_sender"]["1"].size(), 1);
    EXPECT_EQ(last["member"]["level_zone"], "2");
    EXPECT_NE(Code("ma_game_start.php", {{"gid", "16"}}), 0);

    now += kDay + 10;
    // A waiting key takes a day. One has come, and the wait for the next has already run for ten
    // seconds.
    EXPECT_EQ(Data("ma_check_free_key.php")["free_key_waiting_time"], kDay - 10);
    EXPECT_NE(Code("ma_open_tbox.php", {{"tid", "2"}}), 0);

    // The second purchase is the player trying again after the opening got lost.
    EXPECT_EQ(Exchange("gate", "1", "1"), 0);
    EXPECT_EQ(Exchange("gate", "1", "1"), 0);
    // Both purchases succeed but just one is paid for: 50 - 3 = 47. With the keys from the win and
    // the wait that makes three.
    EXPECT_EQ(Gems(), 47);
    EXPECT_EQ(Data("ma_open_tbox.php", {{"tid", "2"}})["tbox_open_data"]["target_box"], "2");
    EXPECT_EQ(UserData()["key_sender"]["1"], Json({"-1", "-3", "-2"}));
    EXPECT_EQ(Code("ma_game_start.php", {{"gid", "16"}}), 0);
}

TEST_F(BackendEconomy, AReceiptIsCreditedOnceAndOnlyForWhatWasBought) {
    for (const AppStore store : {AppStore::Android, AppStore::Apple}) {
        // The round before ends on the Apple account, so the envelope has to be set back to the
        // device's.
        LogIn();
        server->SetProgress({.gems = 0});
        Json request = Buy(store, "glacet_gems_7");
        // The receipt was made before the restart and must still be honoured by a server that
        // finds nothing but the save folder.
        Restart();
        LogIn();
        // The product is number 7, so claiming it as 10 must fail, and must not use up the
        // receipt.
        request["lid"] = "10";
        EXPECT_NE(Code("ma_buy_jewel.php", request), 0);
        request["lid"] = "7";
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Both attempts succeed, but the gems stay at 50 after the second, so a client can
            // safely repeat a lost request.
            EXPECT_EQ(Data("ma_buy_jewel.php", request)["member"]["credit"], "50");
        }
        LogIn(Provider::Apple);
        // A receipt credited to one account is refused to another.
        EXPECT_NE(Code("ma_buy_jewel.php", request), 0);
    }
}

TEST_F(BackendEconomy, APackageBringsItsItemsButNotOnAnAlteredReceipt) {
    Json request = Buy(AppStore::Android, "qv_130_jewel_shop_package");
    request["pid"] = "1";
    Json altered = request;
    // The signature was made for the original data, so changing one signed field voids it. The
    // refusal leaves the true receipt usable.
    altered["signed_data"]["purchaseTime"] = 1;
    EXPECT_NE(Code("ma_buy_jewel.php", altered), 0);

    EXPECT_EQ(Data("ma_buy_jewel.php", request)["ingame_history"]["2"]["left_count"], "6");
    // The starting 50 gems and the package's 130.
    EXPECT_EQ(Gems(), 180);
    EXPECT_EQ(UserData()["payments"], "1");
}

TEST_F(BackendEconomy, OneSpinADayIsFreeAndTheRestCostGemsOrAnAd) {
    const auto spin = [this](const char* ads) {
        return Post("json_daily_spin.php", {{"ads", ads}, {"uid", "1"}}).Parsed();
    };
    server->SetProgress({.coins = 0, .gems = 3});
    Json free = spin("0");
    EXPECT_EQ(free["user"]["daily_spin"]["daily"], 0);
    // The account had no coins, so its balance is exactly what the free spin won.
    EXPECT_EQ(free["user"]["daily_spin"]["slot"], Coins());
    EXPECT_EQ(spin("1")["user"]["info"]["credit"], "3");
    // A spin paid for with gems costs 2, so 3 become 1, and the next one can't be afforded. The
    // spin for an ad before it cost nothing.
    EXPECT_EQ(spin("0")["user"]["info"]["credit"], "1");
    EXPECT_NE(spin("0")["error"], 0);

    EXPECT_EQ(UserData()["daily_spin"], 0);
    now += kDay;
    EXPECT_EQ(UserData()["daily_spin"], 1);
}

TEST_F(BackendEconomy, AnAdClaimCreditsTheCataloguesRewardWhileChargesLast) {
    const auto offer = [this](const char* id) {
        return Get("/loadInfo?uid=1&game=qv").Parsed()["res"]["monetization"]["items"][id];
    };
    const auto claim = [this](const Json& item) {
        const Json body = {{"context", {{"uid", "1"}, {"game", "qv"}}}, {"req", item}};
        return Http("POST", "/requestAdReward", body.dump()).status;
    };
    Json coins = offer("5");
    // The client's own figure must not count: each of the three paid claims brings the catalogue's
    // 400 coins, and the fourth finds no charge left.
    coins["rewards"][0]["quantity"] = 1'000'000;
    for (const int status : {200, 200, 200, 429}) EXPECT_EQ(claim(coins), status);
    EXPECT_EQ(Coins(), 3000 + 3 * 400);

    now += 100;
    const int period = coins["conditions"]["time_total"];
    // The period runs from the claims, so 100 seconds later that much less remains.
    EXPECT_EQ(offer("5")["conditions"]["time_remain"], period - 100);
    now += period;
    EXPECT_EQ(claim(coins), 200);
    EXPECT_EQ(claim(offer("17")), 400);

    Data("ma_game_start.php", {{"gid", "1"}});
    EXPECT_EQ(claim(offer("7")), 200);
    // The gems stay at 50, so after the ad claim this exchange takes none.
    EXPECT_EQ(Exchange("coin_item", "2"), 0);
    EXPECT_EQ(Gems(), 50);
}

}  // namespace
}  // namespace glacet::standin
