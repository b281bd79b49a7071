/*
 * Puts an advertisement over the screen and counts its seconds down until the player closes it.
 * ShowFullScreenAd instantiates the template and attaches the component, whose Awake wires the
 * close button and starts the progress image and the countdown. `_secondsLeft` links the two
 * sides: the countdown lowers it, and the close button reads it to tell `onClosed` whether the
 * wait was completed.
 */
#include "standin/services/mediation/FullScreenAd.h"

#include <fmt/core.h>

#include "platform/anim/Tween.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace glacet::standin {
namespace {

class FullScreenAd final : public Component {
public:
    FullScreenAd(FullScreenAdKind kind, int seconds, std::function<void(bool)> onClosed)
        : _isRewarded(kind == FullScreenAdKind::Rewarded),
          _secondsLeft(seconds),
          _onClosed(std::move(onClosed)) {}

private:
    void Awake() override {
        Part<Button>("Close_Button").OnClick.Add(this, [this] {
            Object().Destroy();
            // A rewarded advertisement closed with 2 seconds left reports false, and one closed
            // after the countdown reports true.
            _onClosed(_secondsLeft <= 0);
        });
        Tween::Value(this, 0, 1, static_cast<float>(_secondsLeft),
                     [&progress = Part<Image>("Progress")](float share) { progress.fillAmount = share; });
        StartCoroutine(CountDown());
    }

    Routine CountDown() {
        Text& label = Part<Text>("Countdown_Text");
        SceneObject& closeButton = Part<Button>("Close_Button").Object();
        // An interstitial has no close button until the loop below ends, so it can only report a
        // completed wait.
        closeButton.SetActive(_isRewarded);
        // Counts in the member itself, so that the close button sees the current value. From 3 the
        // label reads "Reward in 3", "in 2" and "in 1", and the member reaches 0 after the third
        // second.
        for (; _secondsLeft > 0; --_secondsLeft) {
            label.text = fmt::format("{} in {}", _isRewarded ? "Reward" : "Close", _secondsLeft);
            co_await Seconds(1);
        }
        label.text = _isRewarded ? "Reward earned" : "Thanks for watching";
        closeButton.SetActive(true);
    }

    template <class T>
    T& Part(std::string_view name) {
        return *Object().Find(name)->GetComponent<T>();
    }

    bool _isRewarded;
    int _secondsLeft;
    std::function<void(bool)> _onClosed;
};

}  // namespace

void ShowFullScreenAd(FullScreenAdKind kind, int seconds, std::function<void(bool)> onClosed) {
    const char* service = kind == FullScreenAdKind::Rewarded ? "Rewarded ad" : "Interstitial ad";
    Instantiate("StandIn/Ads/FullScreen", nullptr, {{"service", service}})
        ->AddComponent<FullScreenAd>(kind, seconds, std::move(onClosed));
}

}  // namespace glacet::standin
