/*
 * Checks on the game clock that a pooled ad loads again after a failure, with a wait that doubles
 * each time up to a bound and starts over after a success.
 */
#include <gmock/gmock.h>

#include "ads/legacy/IAdsPoolObj.h"
#include "platform/core/Clock.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

struct PooledAd final : OmbrixAds::Data::IAdsPoolObj {
    void Show(Callback) override {}
    void Close() override {}
    void LoadAd() override { loadedAt = Clock::Current().GameTime(); }
    void AfterCallback() override {}
    [[nodiscard]] bool IsShowing() const override { return false; }

    double WaitAfterAFailure() {
        const double failedAt = Clock::Current().GameTime();
        OnFailToLoad("unit", 0);
        // Outlasts the longest wait of 64 seconds, so the new load has happened before the time is
        // read.
        Runtime::Current().RunFor(130);
        return loadedAt - failedAt;
    }

    double loadedAt = 0;
};

using AdsPoolObjTest = RuntimeTest;

TEST_F(AdsPoolObjTest, ItsWaitDoublesUpToAMinuteUntilALoadSucceeds) {
    PooledAd ad;
    ad.Init("unit", ad);
    // The second 64 shows that the doubling has stopped.
    for (const double wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(ad.WaitAfterAFailure(), wait, 0.1);
    ad.OnLoad();
    EXPECT_NEAR(ad.WaitAfterAFailure(), 2, 0.1);
}

}  // namespace
}  // namespace glacet
