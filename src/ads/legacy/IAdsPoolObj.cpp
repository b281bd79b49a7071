/*
 * Runs the load, retry and callback cycle around the virtual `LoadAd` of a subclass.
 */
#include "ads/legacy/IAdsPoolObj.h"

#include <algorithm>

#include "platform/anim/Routine.h"

namespace glacet::OmbrixAds::Data {
namespace {

constexpr int kMostDoublings = 6;

}  // namespace

void IAdsPoolObj::Init(std::string adUnitId, Lifetime target) {
    _adUnitId = std::move(adUnitId);
    _target = std::move(target);
    LoadAd();
}

void IAdsPoolObj::RetryLoad() {
    // The count rises before the wait is worked out, so failures wait 2, 4, 8 seconds and so on,
    // and 64 from the sixth.
    _retryCnt = std::min(_retryCnt + 1, kMostDoublings);
    After(_target, Seconds(1 << _retryCnt), Action<>(this, &IAdsPoolObj::LoadAd));
}

void IAdsPoolObj::RunCallback(bool success, const std::string& adUnitId) {
    _callback(success, adUnitId);
    LoadAd();
    AfterCallback();
}

}  // namespace glacet::OmbrixAds::Data
