/*
 * Counts an offer's charges down as they are used and gives them back after the period has ended.
 * The count in memory decides availability; the stored one is read at construction and written
 * when a charge is used or the count is filled.
 */
#include "ads/offers/AdTimerData.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "platform/storage/KeyValueStore.h"

namespace glacet::OmbrixAds::Data {
namespace {

std::string StorageKey(int adsId) {
    return fmt::format("Timer_AdsId_{}_Key", adsId);
}

double Now() {
    return static_cast<double>(Clock::Current().UnixMilliseconds()) / 1000;
}

}  // namespace

// Reading the stored count needs `_adsId` and `_ableTotalCnt`, so both must be declared before
// `_ableCurCnt`.
AdTimerData::AdTimerData(int adsId, std::int64_t timeRemain, std::int64_t timeTotal, int ableTotalCnt)
    : _adsId(adsId),
      _timeTotal(timeTotal),
      _endTime(Now()),
      _ableTotalCnt(ableTotalCnt),
      _ableCurCnt(GetCurAbleCnt()) {
    UpdateTimer(timeRemain, timeTotal);
}

void AdTimerData::UpdateTimer(std::int64_t timeRemain, std::int64_t timeTotal) {
    _timeTotal = timeTotal;
    if (timeRemain > 0) _endTime = Now() + static_cast<double>(timeRemain);
}

void AdTimerData::ResetTimer() {
    _endTime = Now() + static_cast<double>(_timeTotal);
}

bool AdTimerData::IsAvailable() {
    if (_endTime > Now()) return _ableCurCnt >= 1;
    // With 1 of 3 charges left, two calls reach 3 and a third adds nothing. The gain stays in
    // memory until Used stores it.
    if (_ableCurCnt < _ableTotalCnt) ++_ableCurCnt;
    return true;
}

void AdTimerData::Used() {
    if (_ableCurCnt > 0) SetAbleCnt(_ableCurCnt - 1);
}

// Fills the charges up rather than emptying them.
void AdTimerData::ClearAbleCnt() {
    SetAbleCnt(_ableTotalCnt);
}

int AdTimerData::GetCurAbleCnt() const {
    return Preferences().GetInt(StorageKey(_adsId), _ableTotalCnt);
}

void AdTimerData::SetAbleCnt(int count) {
    _ableCurCnt = count;
    Preferences().SetInt(StorageKey(_adsId), count);
}

}  // namespace glacet::OmbrixAds::Data
