/// The base of one pooled advertisement of an earlier mediation SDK. It retries a failed load for ever, and
/// waits twice as long each time, up to about a minute.
#pragma once

#include <string>

#include "platform/reactive/Event.h"

namespace glacet::OmbrixAds::Data {

class IAdsPoolObj : public Owner {
public:
    /// Whether the advertisement was shown, and its unit.
    using Callback = Action<bool, const std::string&>;

    virtual ~IAdsPoolObj() = default;

    virtual void Show(Callback callback) = 0;
    virtual void Close() = 0;
    virtual void LoadAd() = 0;
    virtual void AfterCallback() = 0;
    [[nodiscard]] virtual bool IsShowing() const = 0;

    /// Starts the first load. The retries end with `target`.
    void Init(std::string adUnitId, Lifetime target);
    void OnLoad() { _retryCnt = 0; }
    void OnFailToLoad(const std::string& /*adUnitId*/, int /*errCode*/) { RetryLoad(); }
    void OnFailToDisplay(const std::string& adUnitId, int /*errCode*/) { RunCallback(false, adUnitId); }
    void OnFinishAd(const std::string& adUnitId) { RunCallback(true, adUnitId); }

protected:
    std::string _adUnitId;
    Callback _callback;

private:
    void RetryLoad();
    void RunCallback(bool success, const std::string& adUnitId);

    Lifetime _target;
    int _retryCnt = 0;
};

}  // namespace glacet::OmbrixAds::Data
