/*
 * Keeps one load going through its failures. `Load` sends the request, the owner reports the
 * outcome, and a failure either schedules the next `Load` or, with the waits used up, gives up.
 */
#include "ads/service/RetryingAdLoader.h"

#include <array>

#include "platform/anim/Routine.h"

namespace glacet::Ombrix::Ads {
namespace {

// The policies hold only spans over these arrays, which therefore have to last as long as the
// program.
constexpr std::array kEvenWaits{2.0, 2.0};
constexpr std::array kGrowingWaits{2.0, 4.0, 6.0};

}  // namespace

const RetryingAdLoader::Policy RetryingAdLoader::kFullScreen{.waits = kEvenWaits, .isBusyWhileWaiting = true};
const RetryingAdLoader::Policy RetryingAdLoader::kView{.waits = kGrowingWaits, .isBusyOnceLoaded = true};

RetryingAdLoader::RetryingAdLoader(Policy policy, std::function<void()> request,
                                   std::function<void()> onGaveUp)
    : _policy(policy), _request(std::move(request)), _onGaveUp(std::move(onGaveUp)) {}

void RetryingAdLoader::Load() {
    // The flag is raised before the request, so an outcome reported from within the request can
    // still lower it.
    if (std::exchange(_isLoading, true)) return;
    _request();
}

void RetryingAdLoader::OnLoaded() {
    Reset();
    _isLoading = _policy.isBusyOnceLoaded;
}

void RetryingAdLoader::OnLoadFailed() {
    // With two waits, the first and second failures use waits 0 and 1; the third finds the count
    // at 2 and gives up.
    if (_retryAttempt == _policy.waits.size()) return CancelLoading();
    _isLoading = _policy.isBusyWhileWaiting;
    After(this, Seconds(_policy.waits[_retryAttempt++]), [this] {
        // Still raised from the wait, the flag would make `Load` return without a request.
        if (_policy.isBusyWhileWaiting) _isLoading = false;
        Load();
    });
}

void RetryingAdLoader::CancelLoading() {
    // The state is cleared first, so the callback may start a new load.
    Reset();
    _onGaveUp();
}

void RetryingAdLoader::Reset() {
    RestartLifetime();
    _retryAttempt = 0;
    _isLoading = false;
}

}  // namespace glacet::Ombrix::Ads
