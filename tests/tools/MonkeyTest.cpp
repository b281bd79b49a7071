// The random player's watch for screens that cannot be left, on screens made for it.
#include <gmock/gmock.h>

#include "framework/FrameworkTest.h"
#include "monkey/Monkey.h"

namespace glacet {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Its button opens a popup, so a player that has closed the first popup keeps coming upon another
// to leave.
class Title final : public UiBase {
public:
    using UiBase::UiBase;
    void Init() override {
        OnClick("Screen_Button", [] { CoreServices::Ui()->OpenPopup<Title>(UiType::Message); });
    }
};

/// Neither its close button nor Escape closes it.
class Sticky : public UiBase {
public:
    using UiBase::UiBase;

private:
    // The empty override means that pressing the close button leaves the popup open.
    void OnCloseButton() override {}
};

// Inherits the dead close button, which leaves Yes_Button as the single way out.
class ClosedByYes final : public Sticky {
public:
    using Sticky::Sticky;
    void Init() override {
        OnClick("Yes_Button", [this] { Close(); });
    }
};

class MonkeyTest : public FrameworkTest {
protected:
    // The templates must exist before the title screen is opened from one of them. Sticky and
    // ClosedByYes share the Message template, so both show the same two buttons and differ only in
    // what these do.
    MonkeyTest() {
        WriteUi(UiType::TitleSceneUi, false, ButtonXml("Screen_Button", "-300 -500"));
        WriteUi(UiType::Message, true, ButtonXml("Close_Button", "200 200") + ButtonXml("Yes_Button", "0 0"));
        Ui().Open<Title>(UiType::TitleSceneUi);
    }

    static constexpr double kSeconds = 400;
};

TEST_F(MonkeyTest, APopupThatNothingClosesIsAFinding) {
    Ui().OpenPopup<Sticky>(UiType::Message);
    const monkey::Outcome outcome = monkey::Play(1, kSeconds);
    EXPECT_THAT(outcome.finding, HasSubstr(R"(no way off ["None",["TitleSceneUi","Message"]])"));
    EXPECT_THAT(outcome.finding, HasSubstr("2 buttons"));
    // A finding ends the run before its time is used up; the next test expects a run without one
    // to last the full time.
    EXPECT_LT(outcome.gameSeconds, kSeconds);
}

TEST_F(MonkeyTest, APopupWithOneWayOutIsNone) {
    Ui().OpenPopup<ClosedByYes>(UiType::Message);
    for (const std::uint64_t seed : {1, 2, 3}) {
        const monkey::Outcome outcome = monkey::Play(seed, kSeconds);
        EXPECT_THAT(outcome.finding, IsEmpty()) << "seed " << seed;
        EXPECT_GE(outcome.gameSeconds, kSeconds);
        EXPECT_GT(outcome.touches, 0);
        EXPECT_THAT(outcome.screens, testing::ElementsAre("Message", "TitleSceneUi"));
    }
}

// Yes_Button could close the popup beneath, so it is the cover and not the popup that must be
// reported.
TEST_F(MonkeyTest, ALoadingCoverThatStaysIsAFinding) {
    Ui().OpenPopup<ClosedByYes>(UiType::Message);
    Ui().SetLoading(true);
    const monkey::Outcome outcome = monkey::Play(1, kSeconds);
    EXPECT_THAT(outcome.finding, HasSubstr("the loading cover has stayed up"));
}

}  // namespace
}  // namespace glacet
