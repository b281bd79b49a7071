// The reply to something that the player pays for is lost, and the player sees what the server holds before
// anything else can be tapped.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/DriverProcess.h"
#include "platform/core/Strings.h"
#include "standin/backend/store/Database.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

// State and texts are read while the message is still up, before the tap that closes it. They must
// stay next to each other in this order, because the test takes the texts from the reply right
// after the state.
constexpr std::string_view kUnconfirmed =
    "until Message\n# shows: Not Confirmed\n# shows: may have gone through\n# hides: Connection Failed\n"
    "# hides: Code\nstate\ntexts\nclick Yes_Button\n";

// The settings are separated by spaces, so a space inside a value is written as '|'. The scripts
// run in the order beforehand, logIn, purchase, the check of the message, afterwards; the first is
// a run of its own in the same folder, and the others share one run.
struct LostPurchase {
    std::string name;
    /// The stand-in backend's settings, the faults among them.
    std::string settings;
    /// From the login to the tap that pays.
    std::string purchase;
    /// Whether the server carries the request out.
    bool isCarriedOut = true;
    /// A journey of its own first, without faults.
    std::string beforehand;
    // A row replaces this when it needs another account, or when an earlier run has already logged
    // in.
    std::string logIn = "# include: common/guest\n";
    /// What the player sees once the message is gone.
    std::string afterwards;
};

void PrintTo(const LostPurchase& row, std::ostream* out) {
    *out << row.name;
}

/// The way to a board of `level` that waits for a tap.
std::string OnBoard(int level) {
    return fmt::format(
        "# include: common/life-notice\nclick Level_{}\nuntil LevelStart\nclick Play_Button\nuntil ready\n",
        level);
}

struct Balance {
    std::int64_t gems;
    std::int64_t coins;
};

// Reads the backend's own database in the run's folder, so the screen is compared with what was
// really stored and not with another reply. The queries name no account and so rely on the folder
// holding just one. A missing value becomes -1, which shows up as a mismatch.
Balance ServerBalance(const std::filesystem::path& folder) {
    standin::backend::Database database(folder / "data" / "backend.sqlite");
    return {database.Number("SELECT gems FROM account").value_or(-1),
            database.Number("SELECT coins FROM account").value_or(-1)};
}

class ALostPurchase : public testing::TestWithParam<LostPurchase> {};

TEST_P(ALostPurchase, ShowsTheServersBalanceAndDoesNotCallItFailed) {
    const LostPurchase& row = GetParam();
    std::string options;
    // For example "faults=ma_exchange_gem|cut|1" becomes --set 'standin.faults=ma_exchange_gem cut
    // 1', where the quotes hold the three words together.
    for (const std::string_view setting : Split(row.settings, ' ')) {
        options += fmt::format(" --set 'standin.{}'", ReplaceAll(std::string(setting), "|", " "));
    }
    const TemporaryFolder folder;
    // This run gets no options, so the faults are all left for the purchase.
    if (!row.beforehand.empty()) RunLeg(folder.Path(), "", row.beforehand);

    const std::string script =
        fmt::format("{}state\n{}{}{}", row.logIn, row.purchase, kUnconfirmed, row.afterwards);
    const std::vector<Json> replies = RunLeg(folder.Path(), options, script).replies;
    // These point into the replies, which must therefore stay unchanged and alive until the last
    // check.
    std::vector<const Json*> states;
    for (const Json& reply : replies) {
        if (reply.contains("player")) states.push_back(&reply);
    }
    // The player at the login, and then the player and what the message says.
    ASSERT_EQ(states.size(), 2U) << "The message never came.";
    const Json& before = states[0]->at("player");
    const Json& shown = states[1]->at("player");
    // The reply after the second state answers "texts", as the script for the message sends the
    // two in a row.
    const Json& texts = (states[1] + 1)->at("texts");

    const Balance server = ServerBalance(folder.Path());
    // Tells whether the fault struck before or after the server acted: a purchase carried out must
    // have moved the gems or the coins since the login, and one that never arrived must have moved
    // neither.
    EXPECT_EQ(server.gems != before.at("gem") || server.coins != before.at("coin"), row.isCarriedOut);
    EXPECT_EQ(shown.at("gem"), server.gems);
    EXPECT_EQ(shown.at("coin"), server.coins);
    const std::string balance = fmt::format("You now have {} gems and {} coins.", WithThousands(server.gems),
                                            WithThousands(server.coins));
    EXPECT_THAT(texts, testing::Contains(testing::HasSubstr(balance)));
}

// Each of these ends with the tap that pays, so the message awaited next can only come from that
// payment.
const std::string kCoinStore = "click coin\nuntil Store\nclick buy_Button\n";
const std::string kBooster = "click Booster_1\nuntil RunItem\ntap 12 3\n";

// The fault decides isCarriedOut: the rows with "cut" or "lose" expect the server to have acted,
// those with "drop" or "500" do not. BoughtSpin first uses up the free spin in a run of its own,
// so that the button for buying one is there, and its second run only has to press Start to reach
// the lobby.
INSTANTIATE_TEST_SUITE_P(
    Exchange, ALostPurchase,
    testing::Values(
        LostPurchase{"CoinsForGems", "backend.start_gems=600 faults=ma_exchange_gem|cut|1", kCoinStore},
        LostPurchase{"CoinsForGemsNeverArrived", "backend.start_gems=600 faults=ma_exchange_gem|drop|1",
                     kCoinStore, false},
        LostPurchase{"FiveMoves", "backend.start_level=3 faults=ma_exchange_gem|lose|1",
                     OnBoard(3) + "console setmove 6\nplay 1\nclick addMove_Button\n"},
        LostPurchase{"Continue", "backend.start_level=3 faults=ma_exchange_gem|cut|1",
                     OnBoard(3) + "console setmove 1\nplay 1\nuntil InGameContinue\nclick Button-Buy\n"},
        LostPurchase{"Booster", "backend.start_level=20 faults=ma_exchange_gem|cut|1",
                     OnBoard(20) + kBooster},
        LostPurchase{"BoosterOfAServerInTrouble", "backend.start_level=20 faults=ma_exchange_gem|500|1",
                     OnBoard(20) + kBooster, false},
        LostPurchase{"Item", "backend.start_level=20 backend.start_items=0 faults=ma_exchange_gem|lose|1",
                     OnBoard(20) + "click InGameItem_3\nuntil ItemInfo\nclick Buy_Blue_Button\n"},
        LostPurchase{"BoughtSpin", "faults=json_daily_spin|cut|1",
                     "click dailySpin_Button\nuntil DailySpin\nclick Buy_Spin_Button\n", true,
                     "# include: common/facebook\nclick dailySpin_Button\nuntil DailySpin\n"
                     "click FreeSpin_Button\nwait 4\n",
                     "until TitleSceneUi\nclick Start_Button\nuntil LobbySceneUi\n"},
        LostPurchase{"FreeSpin", "faults=json_daily_spin|lose|1",
                     "click dailySpin_Button\nuntil DailySpin\nclick FreeSpin_Button\n", true, "",
                     "# include: common/facebook\n", "# hides: Free Spin\n# shows: Buy Spin\n"},
        LostPurchase{"KeysOfAGate",
                     "backend.start_level=16 backend.start_stars=2 backend.start_gems=10 "
                     "faults=ma_exchange_gem|cut|1",
                     "until StageLock\nwait 0.5\nclick BuyUnlock_Button\n"}),
    [](const testing::TestParamInfo<LostPurchase>& info) { return info.param.name; });

}  // namespace
}  // namespace glacet
