/*
 * Runs named countdowns by second, each as a routine that writes the seconds left into its entry.
 * `AddTimer` stores the entry and subscribes to its countdown; the entry leaves the map when the
 * countdown completes or `RemoveTimeData` stops it.
 */
#include "server/player/TimeMgr.h"

#include "framework/services/Tools.h"
#include "platform/core/Clock.h"

namespace glacet {
namespace {

Routine CountDown(int countTime, std::function<void(int)> onNext, std::function<void()> onCompleted) {
    // Without a tick to wait for, completion still comes a frame later and never inside the
    // `Subscribe` call.
    if (countTime <= 0) co_await NextFrame();
    // Each tick is due a whole number of seconds after the start, so late frames do not add up.
    double due = Clock::Current().RealTime();
    // For 3 it reports 3, 2 and 1, then completes after three seconds.
    for (int left = countTime; left > 0; --left) {
        onNext(left);
        due += 1;
        co_await RealSeconds(due - Clock::Current().RealTime());
    }
    if (onCompleted) onCompleted();
}

}  // namespace

RoutineHandle SecondsCountdown::Subscribe(Lifetime owner, std::function<void(int)> onNext,
                                          std::function<void()> onCompleted) const {
    return StartRoutine(std::move(owner), CountDown(countTime, std::move(onNext), std::move(onCompleted)));
}

std::string TimeMgr::TimerData::ToString() const {
    return Tools::SecToHour(curSecTime.Value());
}

std::shared_ptr<TimeMgr::TimerData> TimeMgr::AddTimer(std::string_view key, std::int64_t startTime,
                                                      bool isRest) {
    std::shared_ptr<TimerData> timer = GetTimeData(key);
    if (timer && !isRest) return timer;
    if (!timer) {
        timer = std::make_shared<TimerData>();
        timer->key = key;
        _timerDic.emplace(key, timer);
    }

    // An old countdown left running would write into the same entry and erase it too early.
    timer->Dispose.Stop();
    timer->startSecTime = startTime;
    timer->SetTime(startTime);
    timer->rxTimer = CreateRxSecTimer(static_cast<int>(startTime));
    timer->Dispose = timer->rxTimer.Subscribe(
        this, [timer](int left) { timer->SetTime(left); }, [this, timer] { _timerDic.erase(timer->key); });
    return timer;
}

std::shared_ptr<TimeMgr::TimerData> TimeMgr::GetTimeData(std::string_view key) const {
    const auto entry = _timerDic.find(key);
    return entry == _timerDic.end() ? nullptr : entry->second;
}

void TimeMgr::RemoveTimeData(std::string_view key) {
    const auto entry = _timerDic.find(key);
    if (entry == _timerDic.end()) return;
    // The callbacks hold the entry, so erasing alone would not end the countdown.
    entry->second->Dispose.Stop();
    _timerDic.erase(entry);
}

}  // namespace glacet
