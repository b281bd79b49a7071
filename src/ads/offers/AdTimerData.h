/// The charges of one rate-limited offer. What is left of them survives a restart; the end of the period
/// comes back with the next catalogue.
#pragma once

#include <cstdint>

namespace glacet::OmbrixAds::Data {

class AdTimerData {
public:
    /// Times are in seconds.
    AdTimerData(int adsId, std::int64_t timeRemain, std::int64_t timeTotal, int ableTotalCnt);

    /// Without time remaining, the period keeps the end that it has.
    void UpdateTimer(std::int64_t timeRemain, std::int64_t timeTotal);
    void ResetTimer();

    /// Once the period is over, each call gives a charge back, until the offer is full.
    bool IsAvailable();
    void Used();
    void ClearAbleCnt();

    [[nodiscard]] int AbleCurCnt() const { return _ableCurCnt; }
    /// The stored count, which leaves out what has been given back since the last use.
    [[nodiscard]] int GetCurAbleCnt() const;

private:
    void SetAbleCnt(int count);

    int _adsId;
    std::int64_t _timeTotal;
    /// In seconds since 1970.
    double _endTime;
    int _ableTotalCnt;
    int _ableCurCnt;
};

}  // namespace glacet::OmbrixAds::Data
