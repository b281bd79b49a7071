#include <initializer_list>
#include <string_view>
#include <utility>

#include "framework/app/AnalyticsEvents.h"
#include "framework/app/GameEventManager.h"
#include "platform/inject/Container.h"
#include "server/AccountTest.h"
#include "server/account/AuthMgr.h"
#include "server/store/BillMgr.h"
#include "server/store/ReceiptOutbox.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Purchase : public AccountTest {
protected:
    void BuyPackage() {
        // Needs a login first, because the package list is read here and at(0) throws while it is
        // empty. The verdict arrives later through the callback, if at all.
        Inject<ReceiptOutbox>().Buy("qv_130_jewel_shop_package",
                                    std::to_string(Data().ShopPackageDatas.at(0).Pid), true,
                                    {this, [this](bool isGranted) { verdicts.push_back(isGranted); }});
    }

    /// The members behind the envelope.
    static std::vector<std::string> SentFields() {
        std::vector<std::string> keys;
        const Json packet = PacketTo("buy_jewel");
        for (const auto& member : packet.items()) keys.push_back(member.key());
        // This counts on zip being the last member of the envelope and present in the packet, and
        // on the packet keeping its members in the order they were written.
        keys.erase(keys.begin(), std::ranges::find(keys, "zip") + 1);
        return keys;
    }

    /// Launches with each set of options in turn and logs in, and counts the receipts that each login sends
    /// again. The player did not ask for them, and is not told when they fail.
    void ExpectReceiptsAtLogins(std::initializer_list<std::pair<const char*, std::size_t>> launches,
                                std::string_view fault) {
        // The request count starts anew with a launch, so each number belongs to that one login.
        // The second of waiting gives the receipt time to go out, and a lobby with nothing above
        // it shows that no failure message was raised.
        for (const auto& [options, requests] : launches) {
            Launch(options);
            ASSERT_TRUE(LogIn("guest"));
            EXPECT_TRUE(Drive("wait 1\nexpect /ui [\"LobbySceneUi\"]")) << fault;
            EXPECT_EQ(RequestsTo("buy_jewel"), requests) << fault;
        }
    }

    // Not cleared by a launch, so a test that launches twice finds the verdicts of both here.
    std::vector<bool> verdicts;
};

TEST_F(Purchase, EachPlatformSendsItsOwnProofAndIsCredited) {
    Launch();
    ASSERT_TRUE(LogIn("guest"));
    const int items = Data().GetInGameItemCnt(Data().ShopPackageDatas.at(0).Iid1);
    BuyPackage();
    ASSERT_TRUE(Drive("# shows: $9.99\n click Buy_Button\n expect /player/gem 180"));
    EXPECT_THAT(SentFields(), ElementsAre("pid", "signature", "signed_data"));
    EXPECT_TRUE(PacketTo("buy_jewel")["signed_data"].is_object());
    EXPECT_TRUE(Data().IsPaidUser);
    EXPECT_GT(Data().GetInGameItemCnt(Data().ShopPackageDatas.at(0).Iid1), items);

    Launch("--platform ios");
    ASSERT_TRUE(LogIn("guest"));
    // The receipt credited in the launch before is settled and must not go out again.
    EXPECT_EQ(RequestsTo("buy_jewel"), 0U);
    BuyPackage();
    ASSERT_TRUE(Drive("click Buy_Button\n expect /player/gem 310"));
    EXPECT_THAT(SentFields(), ElementsAre("pid", "receipt", "iap_item"));
    EXPECT_THAT(verdicts, ElementsAre(true, true));
}

TEST_F(Purchase, AnUnansweredReceiptIsSentAgainUntilItIsAnsweredAndCreditedOnce) {
    int gems = 50;
    for (const char* fault : {"drop", "lose", "rubbish"}) {
        Launch(fmt::format("--set 'standin.faults=buy_jewel {}'", fault));
        ASSERT_TRUE(LogIn("guest"));
        BuyPackage();
        // The receipt may have been credited before the reply was lost; the player hears what the server has.
        ASSERT_TRUE(Drive("click Buy_Button\n # shows: may have gone through\n # hides: try again"));
        // With "lose" the server has credited the receipt although its reply went missing, so the
        // balance is already 130 higher; with the other two faults it has not moved.
        EXPECT_EQ(StateAt("/player/gem"), std::string_view(fault) == "lose" ? gems + 130 : gems) << fault;

        // The first login gets a 500 and keeps the receipt, the second gets an answer, and the
        // third has nothing left to send. The total rises by 130 in all three rounds, from 50 to
        // 180, 310 and 440, so after "lose" the repeated receipt is not credited twice.
        ExpectReceiptsAtLogins({{"--set 'standin.faults=buy_jewel 500'", 1}, {"", 1}, {"", 0}}, fault);
        gems += 130;
        EXPECT_EQ(StateAt("/player/gem"), gems) << fault;
    }
}

// A server in maintenance, or one whose database is busy, answers in good order and says nothing of the
// receipt: it is kept. Only a credit or the server's word that the receipt is no good settles it.
TEST_F(Purchase, AReceiptIsKeptThroughRefusalsThatSayNothingOfIt) {
    Launch("--set 'standin.faults=buy_jewel refuse:9001'");
    ASSERT_TRUE(LogIn("guest"));
    BuyPackage();
    ASSERT_TRUE(Drive("click Buy_Button\n expect /player/gem 50\n # shows: Purchase Kept"));

    ExpectReceiptsAtLogins({{"--set 'standin.faults=buy_jewel refuse:2'", 1}, {"", 1}, {"", 0}}, "refused");
    EXPECT_EQ(StateAt("/player/gem"), 180);
    // The credit came at a later login, which has no callback from the order, so the refusal stays
    // the one verdict.
    EXPECT_THAT(verdicts, ElementsAre(false));
}

TEST_F(Purchase, AnUnorderedOneStaysOpenAtTheStoreThroughRefusalsThatSayNothingOfIt) {
    Launch("--set standin.purchase.owed=glacet_gems_7 --set 'standin.faults=buy_jewel refuse:9001'");
    ASSERT_TRUE(LogIn("guest"));
    EXPECT_EQ(RequestsTo("buy_jewel"), 1U);

    // The option that makes the store owe a purchase is not set again here. The request at the
    // next login therefore comes from a purchase that the store still holds open.
    ExpectReceiptsAtLogins({{"", 1}, {"", 0}}, "refused");
    EXPECT_EQ(StateAt("/player/gem"), 100);
}

TEST_F(Purchase, AReceiptThatTheServerCallsNoGoodIsSettled) {
    Launch(fmt::format("--set 'standin.faults=buy_jewel refuse:{}'", ReceiptOutbox::kReceiptRefused));
    ASSERT_TRUE(LogIn("guest"));
    BuyPackage();
    ASSERT_TRUE(Drive("click Buy_Button"));
    ExpectReceiptsAtLogins({{"", 0}}, "refused");
    EXPECT_EQ(StateAt("/player/gem"), 50);
}

TEST_F(Purchase, AReceiptThatIsNeverTakenIsGivenUpAfterSoManyRefusals) {
    const std::string refused = "--set 'standin.faults=buy_jewel refuse:9001'";
    Launch(refused);
    ASSERT_TRUE(LogIn("guest"));
    BuyPackage();
    ASSERT_TRUE(Drive("click Buy_Button"));
    // The purchase itself was the first refusal, so the loop adds one fewer than the limit. With a
    // limit of 3 that would be the purchase and two logins, and the login after them sends nothing
    // even though the server would now accept.
    for (int login = 1; login < ReceiptOutbox::kMostRefusals; ++login) {
        ExpectReceiptsAtLogins({{refused.c_str(), 1}}, "refused again");
    }
    ExpectReceiptsAtLogins({{"", 0}}, "given up");
}

TEST_F(Purchase, AnUnansweredReceiptWaitsForTheAccountThatPaid) {
    Launch("--set 'standin.faults=buy_jewel drop'");
    ASSERT_TRUE(LogIn("guest"));
    BuyPackage();
    ASSERT_TRUE(Drive("click Buy_Button"));

    Launch();
    ASSERT_TRUE(LogIn("facebook"));
    // The receipt is on the device but belongs to the guest, so a login with another account must
    // not send it.
    EXPECT_EQ(RequestsTo("buy_jewel"), 0U);
    CoreServices::Auth()->Try_FB_Login();
    ASSERT_TRUE(LogIn("guest"));
    EXPECT_EQ(StateAt("/player/gem"), 180);
}

// The store hands over a purchase that was approved while the game was closed, with no order waiting for it.
TEST_F(Purchase, AnUnorderedOneStaysOpenAtTheStoreUntilTheServerHasCreditedIt) {
    int gems = 50;
    for (const char* fault : {"drop", "lose", "rubbish"}) {
        Launch(fmt::format("--set standin.purchase.owed=glacet_gems_7 --set 'standin.faults=buy_jewel {}'",
                           fault));
        ASSERT_TRUE(LogIn("guest"));
        EXPECT_EQ(RequestsTo("buy_jewel"), 1U) << fault;
        EXPECT_EQ(JsonString(PacketTo("buy_jewel"), "lid"), "7");
        // Unlike after an ordered purchase, "lose" does not show in the balance yet; the credit is
        // seen after the logins that follow.
        EXPECT_EQ(StateAt("/player/gem"), gems);

        ExpectReceiptsAtLogins({{"", 1}, {"", 0}}, fault);
        gems += 50;
        EXPECT_EQ(StateAt("/player/gem"), gems) << fault;
    }
}

TEST_F(Purchase, ADeferredOneThatIsApprovedAfterARestartIsCreditedThen) {
    Launch("--set standin.purchase.fail=defer");
    ASSERT_TRUE(LogIn("guest"));
    BuyPackage();
    ASSERT_TRUE(Drive("click Buy_Button\n expect /player/gem 50"));

    // Launching without the defer option lets the purchase be approved. The pid "1" in the packet
    // shows that the offer was remembered across the restart, and no verdict comes because the
    // callback belonged to the launch before.
    Launch();
    ASSERT_TRUE(LogIn("guest"));
    EXPECT_EQ(StateAt("/player/gem"), 180);
    EXPECT_EQ(JsonString(PacketTo("buy_jewel"), "pid"), "1");
    EXPECT_THAT(verdicts, IsEmpty());
    Launch();
    ASSERT_TRUE(LogIn("guest"));
    EXPECT_EQ(RequestsTo("buy_jewel"), 0U);
}

TEST_F(Purchase, OneThatIsCancelledOrDeclinedIsAnnouncedAndReportsNothing) {
    Launch("--set standin.purchase.fail=payment");
    ASSERT_TRUE(LogIn("guest"));
    std::vector<double> prices;
    CoreServices::GameEvent()->RegisterEvent<PurchaseInitiatedEvent>(
        this,
        [&](const PurchaseInitiatedEvent& event) { prices.push_back(event.ProductParam.localizedPrice); });
    // Closing the dialog cancels the order, while buying is declined by the launch option. The
    // event is raised when the order begins, so both rounds note a price.
    for (const char* button : {"Close_Button", "Buy_Button"}) {
        BuyPackage();
        ASSERT_TRUE(Drive(fmt::format("click {}\n wait 1", button)));
    }
    EXPECT_THAT(prices, ElementsAre(9.99, 9.99));
    EXPECT_THAT(verdicts, IsEmpty());
    EXPECT_EQ(RequestsTo("buy_jewel"), 0U);
}

TEST_F(Purchase, ADeferredOneIsCreditedWhenItIsApproved) {
    Launch("--set standin.purchase.fail=defer");
    ASSERT_TRUE(LogIn("guest"));
    BuyPackage();
    EXPECT_TRUE(Drive("click Buy_Button\n expect /player/gem 50\n wait 11\n expect /player/gem 180"));
    EXPECT_TRUE(log.Contains("Purchase deferred: qv_130_jewel_shop_package"));
}

TEST_F(Purchase, ADeferredOneKeepsItsOfferWhenAnotherIsBegunMeanwhile) {
    Launch("--set standin.purchase.fail=defer");
    ASSERT_TRUE(LogIn("guest"));
    BuyPackage();
    ASSERT_TRUE(Drive("click Buy_Button"));
    // The second order is closed unpaid while the first still waits. Had it taken over the first
    // one's offer, the approval would bring 50 gems and not the 130 that make 180.
    Inject<ReceiptOutbox>().Buy("glacet_gems_7", "7", false);
    EXPECT_TRUE(Drive("click Close_Button\n wait 11\n expect /player/gem 180"));
    EXPECT_THAT(verdicts, ElementsAre(true));
}

TEST_F(Purchase, WithoutAStoreOrAProductOnlyAnErrorIsLogged) {
    Launch("--set standin.purchase.fail=unavailable");
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    CoreServices::Bill()->Purchase("glacet_gems_7", {});
    EXPECT_TRUE(Drive("wait 1\n # hides: STAND-IN"));

    Launch();
    ASSERT_TRUE(Drive("until TitleSceneUi"));
    CoreServices::Bill()->Purchase("glacet_gems_99", {});
    EXPECT_TRUE(Drive("wait 1\n # hides: STAND-IN"));
    EXPECT_THAT(log.errors, ElementsAre("Billing disabled!", testing::HasSubstr("not initialized"),
                                        testing::HasSubstr("glacet_gems_99")));

    // The question itself records the signature: the first call finds nothing, and the second
    // finds what the first one left.
    EXPECT_FALSE(BillMgr::IsExistSignature("a", "x"));
    EXPECT_TRUE(BillMgr::IsExistSignature("a", "x"));
}

}  // namespace
}  // namespace glacet
