/// A stopwatch for named steps. Times are milliseconds since the manager was made.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace glacet {

class ITimelineManager {
public:
    using Tags = std::vector<std::string>;
    /// The time of a timeline that does not exist.
    static constexpr int kNoTime = -1;

    virtual ~ITimelineManager() = default;

    /// For good: starting and ending are ignored from then on, though printing still works.
    virtual void DisableTimeline() = 0;
    [[nodiscard]] virtual bool IsDisabled() const = 0;

    /// Starts a timeline that exists afresh.
    virtual void StartTimeline(std::string_view id, Tags tags) = 0;
    /// The first end holds.
    virtual void EndTimeline(std::string_view id) = 0;

    [[nodiscard]] virtual bool DoesExist(std::string_view id) const = 0;
    [[nodiscard]] virtual bool IsRunning(std::string_view id) const = 0;
    [[nodiscard]] virtual int GetStartTime(std::string_view id) const = 0;
    /// 0 until the timeline has ended, which makes its elapsed time negative.
    [[nodiscard]] virtual int GetEndTime(std::string_view id) const = 0;
    [[nodiscard]] virtual int GetElapsedTime(std::string_view id) const = 0;

    /// Ends the timeline if it is running.
    virtual void PrintTimeline(std::string_view id) = 0;
    /// Those that have every one of the tags, earliest first.
    virtual void PrintTimelineByTags(const Tags& tags) const = 0;
    virtual void PrintAllTimeline() const = 0;
    virtual void Clear() = 0;
};

class TimelineManager final : public ITimelineManager {
public:
    TimelineManager();

    void DisableTimeline() override { _disable = true; }
    [[nodiscard]] bool IsDisabled() const override { return _disable; }
    void StartTimeline(std::string_view id, Tags tags) override;
    void EndTimeline(std::string_view id) override;
    [[nodiscard]] bool DoesExist(std::string_view id) const override { return Find(id) != nullptr; }
    [[nodiscard]] bool IsRunning(std::string_view id) const override;
    [[nodiscard]] int GetStartTime(std::string_view id) const override;
    [[nodiscard]] int GetEndTime(std::string_view id) const override;
    [[nodiscard]] int GetElapsedTime(std::string_view id) const override;
    void PrintTimeline(std::string_view id) override;
    void PrintTimelineByTags(const Tags& tags) const override;
    void PrintAllTimeline() const override;
    void Clear() override { _timelineTable.clear(); }

private:
    struct Timeline {
        [[nodiscard]] int GetElapsedTime() const { return EndTime - StartTime; }
        [[nodiscard]] bool IsEnded() const { return EndTime > 0; }
        [[nodiscard]] std::string Text() const;

        std::string Id;
        int StartTime = 0;
        int EndTime = 0;
        ITimelineManager::Tags Tags;
    };

    [[nodiscard]] int Now() const;
    [[nodiscard]] const Timeline* Find(std::string_view id) const;
    [[nodiscard]] std::string TextOfAll(const Tags& tags, std::string_view separator) const;

    std::map<std::string, Timeline, std::less<>> _timelineTable;
    double _startTime;
    bool _disable = false;
};

}  // namespace glacet
