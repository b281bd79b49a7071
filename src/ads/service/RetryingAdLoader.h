/// Asks an SDK for an advertisement, and asks again after each failure until its waits are used up. The
/// format that owns it passes on what the SDK reports.
#pragma once

#include <functional>
#include <span>

#include "platform/core/Lifetime.h"

namespace glacet::Ombrix::Ads {

class RetryingAdLoader final : public Owner {
public:
    struct Policy {
        /// In seconds, before each retry.
        std::span<const double> waits;
        /// Whether a wait counts as loading, so that no `Load` cuts it short.
        bool isBusyWhileWaiting = false;
        /// For a view that the SDK refreshes by itself once it is there.
        bool isBusyOnceLoaded = false;
    };

    /// Three attempts, two seconds apart.
    static const Policy kFullScreen;
    /// Retries after two, four and six seconds.
    static const Policy kView;

    RetryingAdLoader(Policy policy, std::function<void()> request, std::function<void()> onGaveUp);

    /// Does nothing while a load is under way.
    void Load();
    void OnLoaded();
    void OnLoadFailed();
    /// Forgets the load and its failures, and gives up.
    void CancelLoading();
    /// Forgets the load and its failures, and drops a retry that is waiting, without giving up.
    void Reset();

    [[nodiscard]] bool IsLoading() const { return _isLoading; }

private:
    Policy _policy;
    std::function<void()> _request;
    std::function<void()> _onGaveUp;
    std::size_t _retryAttempt = 0;
    bool _isLoading = false;
};

}  // namespace glacet::Ombrix::Ads
