/// The continue and game-over popups from before the screens had their own: ten seconds to continue, then
/// "Game Over" and the loading scene. Nothing shows it.
///
/// The popups go under the scene's objects "ContinuePopup" and "OverPopup", where there are such.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace glacet {

class GameContinueDisplay final : public Component {
public:
    /// `msg` is "FAIL_MOVE" or "FAIL_BOMB".
    void playEffect(std::string msg);
    void startCount();
    /// Ends in the game-over popup, unless `idx` is 1. A failed shuffle has had no continue popup to close.
    void OutMessage(bool isSwitchfail, int idx);
    void onClick() { OutMessage(false, 0); }
    void onTime();
    void continueGame();

    void setOBJ(bool isShown) const;
    void isStopFunc(bool isStopped) { _isStopCount = isStopped; }
    [[nodiscard]] const std::string& getMessage() const { return _msg; }
    /// Only looks up what continuing would cost now, among game options that nothing fills any more.
    static std::optional<int> onBuy();

private:
    static constexpr int kFullCount = 10;

    void StopCount();
    void PlayOnContinuePopup(std::string_view clip) const;
    void DestroyContinuePopupLater() const;
    static void onComplete();

    std::string _msg;
    int _count = kFullCount;
    bool _isStopCount = false;
    RoutineHandle _nextCount;
    Handle<SceneObject> _continuePopup;
};

}  // namespace glacet
