/*
 * Keeps one record per id in a table sorted by id, with whole milliseconds counted from the
 * manager's construction. Starting writes a record, ending fills in its end time once, and an end
 * time of 0 stands for not ended. The queries look records up without changing them, and the group
 * printouts gather matching records into one text. Disabling stops new starts and ends but leaves
 * the table readable.
 */
#include "framework/sdk/legacy/TimelineManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/sdk/Log.h"
#include "platform/core/Clock.h"

namespace glacet {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

std::string TimelineManager::Timeline::Text() const {
    // Only the elapsed time is turned into seconds: a start of 200 and an end of 1700 print as 1.5
    // secs, 200 and 1700.
    return fmt::format("[{}]\nElapsedTime: {} secs\nStartTime: {}\nEndTime: {}", Id,
                       GetElapsedTime() / kMillisecondsPerSecond, StartTime, EndTime);
}

TimelineManager::TimelineManager() : _startTime(Clock::Current().RealTime()) {}

void TimelineManager::StartTimeline(std::string_view id, Tags tags) {
    if (_disable) return;
    // Replaces the whole record, so an earlier end time and earlier tags are gone.
    _timelineTable[std::string(id)] = {.Id = std::string(id), .StartTime = Now(), .Tags = std::move(tags)};
}

void TimelineManager::EndTimeline(std::string_view id) {
    const auto entry = _timelineTable.find(id);
    if (!_disable && entry != _timelineTable.end() && !entry->second.IsEnded()) entry->second.EndTime = Now();
}

bool TimelineManager::IsRunning(std::string_view id) const {
    const Timeline* timeline = Find(id);
    return timeline && timeline->StartTime > 0 && !timeline->IsEnded();
}

int TimelineManager::GetStartTime(std::string_view id) const {
    return DoesExist(id) ? Find(id)->StartTime : kNoTime;
}

int TimelineManager::GetEndTime(std::string_view id) const {
    return DoesExist(id) ? Find(id)->EndTime : kNoTime;
}

int TimelineManager::GetElapsedTime(std::string_view id) const {
    return DoesExist(id) ? Find(id)->GetElapsedTime() : kNoTime;
}

void TimelineManager::PrintTimeline(std::string_view id) {
    const auto entry = _timelineTable.find(id);
    if (entry == _timelineTable.end()) return;
    // Works even when disabled, unlike EndTimeline. The end time is stored, so a later EndTimeline
    // changes nothing.
    if (!entry->second.IsEnded()) entry->second.EndTime = Now();
    Log::Info(entry->second.Text());
}

void TimelineManager::PrintTimelineByTags(const Tags& tags) const {
    const std::string text = TextOfAll(tags, "\n\n");
    // Each match adds text, so an empty result means that no timeline carried all the tags.
    if (text.empty()) return Log::Error("Couldn't get proper timelines with the tags.");
    Log::Info(text);
}

void TimelineManager::PrintAllTimeline() const {
    // An empty tag list matches every timeline.
    Log::Info(TextOfAll({}, "\n"));
}

int TimelineManager::Now() const {
    // Rounds to the nearest millisecond: 1.2346 seconds after construction gives 1235.
    return static_cast<int>(std::lround((Clock::Current().RealTime() - _startTime) * kMillisecondsPerSecond));
}

const TimelineManager::Timeline* TimelineManager::Find(std::string_view id) const {
    const auto entry = _timelineTable.find(id);
    return entry == _timelineTable.end() ? nullptr : &entry->second;
}

std::string TimelineManager::TextOfAll(const Tags& tags, std::string_view separator) const {
    std::vector<const Timeline*> taken;
    for (const auto& entry : _timelineTable) {
        const Timeline& timeline = entry.second;
        const auto isCarried = [&](const std::string& tag) {
            return std::ranges::count(timeline.Tags, tag) > 0;
        };
        if (std::ranges::all_of(tags, isCarried)) taken.push_back(&timeline);
    }
    // Stable, so timelines with equal start times stay in the table's order by id.
    std::ranges::stable_sort(taken, {}, &Timeline::StartTime);

    std::string text;
    for (const Timeline* timeline : taken) text.append(timeline->Text()).append(separator);
    return text;
}

}  // namespace glacet
