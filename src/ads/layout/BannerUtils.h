/// For whatever makes room for the bottom banner.
#pragma once

#include <functional>

#include "platform/anim/Routine.h"

namespace glacet {

struct HideBannerEvent;
struct ShowBannerEvent;

namespace BannerUtils {

[[nodiscard]] bool IsBannerShowing();
/// In screen pixels; 0 while no banner shows.
[[nodiscard]] float BannerHeight();
/// How far the board is raised for the banner, in pixels.
[[nodiscard]] float BoardOffset();

/// A banner may count as showing before it has a height. Calls back at once unless that is so.
Routine WaitForBannerActuallyShownCoroutine(std::function<void()> callback);

}  // namespace BannerUtils

/// Calls back when the banner has gone, and when it has come and has a height.
class BannerWatcher final : public Owner {
public:
    /// `owner` is the component of which this is a member.
    BannerWatcher(Lifetime owner, std::function<void()> onChanged);

    void Listen();
    /// A wait for the banner's height runs on.
    void StopListening();
    void StopWaiting() { _wait.Stop(); }

private:
    void OnBannerShowed(const ShowBannerEvent&);
    void OnBannerHidden(const HideBannerEvent&);

    std::function<void()> _onChanged;
    RoutineHandle _wait;
};

}  // namespace glacet
