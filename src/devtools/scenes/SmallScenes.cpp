/*
 * Small scene drivers that do not depend on one another. They look up their objects in Configure,
 * and what they do then starts in Start or from a button's click. Whatever arrives later, such as
 * a state change, a reply or a reel's result, comes back through a callback bound to an owner.
 */
#include "devtools/scenes/SmallScenes.h"

#include <fmt/format.h>

#include "framework/app/Main.h"
#include "framework/app/states/StateMgr.h"
#include "platform/core/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace glacet {

void TestSceneMain::Configure(const Properties& properties) {
    _curStateText = properties.Ref<Text>("CurState_Text");
    const auto switchOn = [&](std::string_view button, State state) {
        // The state is captured by value, since the click comes long after Configure has returned.
        properties.Ref<Button>(button)->OnClick.Add(this, [state] { StateMgr::Instance()->Change(state); });
    };
    switchOn("startState_Button", State::Start);
    switchOn("titleState_Button", State::Title);
}

void TestSceneMain::Start() {
    // The title screen counts on them, and the start scene has not run.
    Main::InitServices();
    // Fills the text once by hand; after that the change event keeps it up to date.
    ShowStates();
    StateMgr::Instance()->OnChange.Add(this, [this](State) { ShowStates(); });
    Object().KeepAcrossScenes();
}

void TestSceneMain::ShowStates() const {
    const StateMgr& states = *StateMgr::Instance();
    _curStateText->text =
        fmt::format("Prev: {}, Cur: {}", NameOf(states.PrevState()), NameOf(states.CurState()));
}

void AtlasTest::Configure(const Properties& properties) {
    _viewImage = properties.Ref<Image>("view_Image");
}

void AtlasTest::Start() {
    _viewImage->SetSprite("Icon_coin");
}

void ImageDownload::Configure(const Properties& properties) {
    _rawImgs = properties.Refs<RawImage>("rawImgs");
}

void ImageDownload::Start() {
    const Settings& settings = Settings::Current();
    const std::string url =
        JoinUrl(settings.String("graph_url"),
                fmt::format("/v3.3/{}/picture", settings.String("picture_test.object_id")));
    for (RawImage* image : _rawImgs) {
        // The reply is tied to the image that it fills, not to this component.
        HttpClient::Current().Send(image, HttpRequest::Get(url), [image](const HttpResponse& response) {
            image->texture = Texture::Decode(response.body);
            // The decoded texture alone decides whether a picture came. The status code is not
            // looked at, so a reply that holds something else is logged as well.
            if (!image->texture)
                LogWarning("No picture came for {}. {}", image->Object().name, response.error);
        });
    }
}

void JsonTest::Configure(const Properties& properties) {
    _target = properties.Ref<Button>("targetUI_Tr");
    _spotlight = properties.Ref<Button>("spotlight_Tr");
    _target->OnClick.Add(this, [] { LogInfo("Click Target!"); });
    _spotlight->OnClick.Add(this, &JsonTest::Clk_Spotlight);
}

void JsonTest::Start() {
    _spotlight->Object().SetWorldPosition(AtDepth(_target->Object().WorldPosition().XY(), 0));
}

void JsonTest::Clk_Spotlight() const {
    LogInfo("Click Spotlight!");
    // This raises the event itself rather than clicking the button, so the target's state has to
    // be asked first.
    if (_target->IsInteractable()) _target->OnClick.Raise();
}

void SpinTest::Configure(const Properties& properties) {
    _spins = {properties.Ref<UiSpin>("spin1"), properties.Ref<UiSpin>("spin2"),
              properties.Ref<UiSpin>("spin3")};
    // Without the property the field keeps its own default, `Point_100`.
    _pointType = static_cast<UiSpin::Point>(properties.Int("pointType", static_cast<int>(_pointType)));
    properties.Ref<Button>("spin_Button")->OnClick.Add(this, &SpinTest::Clk_SpinBtn);
}

void SpinTest::Clk_SpinBtn() {
    // Comes first, so that handlers of an earlier spin are gone before the count is set anew and
    // cannot lower it.
    _spinning.Restart();
    // The full count is set before the first reel runs. Counting up in the loop would let a reel
    // that completes at once reach 0 early; this way three reels go 3, 2, 1, 0 and the final
    // message comes once.
    _turningReels = _spins.size();
    int slotIdx = 0;
    for (UiSpin* reel : _spins) {
        // The reels are numbered from 1, so the three get 1, 2 and 3.
        const auto results = reel->RunSpin(++slotIdx, _pointType);
        results->Subscribe(_spinning, [](int stopped) { LogInfo("Complete: Idx : {}", stopped); });
        results->WhenCompleted(_spinning, [this] {
            if (--_turningReels == 0) LogInfo("AllComplete!");
        });
    }
}

}  // namespace glacet
