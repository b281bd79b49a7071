/// Named countdowns that tick once a second, whatever screen is open.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reactive/Observable.h"
#include "platform/scene/Component.h"

namespace glacet {

/// A cold sequence: each subscriber gets the seconds from the start down to 1, the first at once, and then
/// the completion.
struct SecondsCountdown {
    RoutineHandle Subscribe(Lifetime owner, std::function<void(int)> onNext,
                            std::function<void()> onCompleted = {}) const;

    int countTime = 0;
};

class TimeMgr final : public Component {
public:
    /// Until the next free stage key.
    static constexpr std::string_view kFreeKeyTimer = "freeKeyWaitSecTime";

    struct TimerData {
        void SetTime(std::int64_t curTime) { curSecTime.Set(curTime); }
        /// "hh:mm:ss"
        [[nodiscard]] std::string ToString() const;

        std::string key;
        std::int64_t startSecTime = 0;
        /// Subscribe here to follow the running countdown.
        ReactiveProperty<std::int64_t> curSecTime;
        SecondsCountdown rxTimer;
        RoutineHandle Dispose;
    };

    static SecondsCountdown CreateRxSecTimer(int countTime) { return {countTime}; }

    /// A countdown that is running starts again only with `isRest`; it keeps its entry either way.
    std::shared_ptr<TimerData> AddTimer(std::string_view key, std::int64_t startTime, bool isRest);
    /// Null once the countdown has run out.
    [[nodiscard]] std::shared_ptr<TimerData> GetTimeData(std::string_view key) const;
    void RemoveTimeData(std::string_view key);

private:
    std::map<std::string, std::shared_ptr<TimerData>, std::less<>> _timerDic;
};

}  // namespace glacet
