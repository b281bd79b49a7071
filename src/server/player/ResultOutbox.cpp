#include "server/player/ResultOutbox.h"

#include <algorithm>
#include <cmath>

#include "framework/app/CoreServices.h"
#include "framework/app/states/StateMgr.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/storage/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "server/account/LoginKind.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

constexpr std::size_t kAnswersKept = 4;

std::string StorageKey() {
    return "GameEnd_Unanswered_" + CoreServices::Data()->User.Mid;
}

/// How often in a row the first result that waits has not gone through.
std::string FailuresKey() {
    return "GameEnd_Failures_" + CoreServices::Data()->User.Mid;
}

std::string CurrentIdentity() {
    const LoginKind kind = CurrentLoginKind();
    return fmt::format("{} {}", ProviderOf(kind), IdentifierOf(kind));
}

std::string TextOf(const Protocols::Game_End& packet) {
    return DumpJson(packet.GetJObject());
}

std::optional<Protocols::Game_End> Read(const std::string& result) {
    return TryMap<Protocols::Game_End>(ParseJson(result).value_or(Json()));
}

int LevelOf(const std::string& result) {
    const auto packet = Read(result);
    return packet ? ParseInt(packet->gid.value_or("")).value_or(0) : 0;
}

/// One result is stored as older versions stored it, which can read it then.
void Store(const std::vector<std::string>& results) {
    if (results.empty()) return Preferences().Delete(StorageKey());
    Json entries = Json::array();
    for (const std::string& result : results) entries.push_back(ParseJson(result).value_or(Json()));
    Preferences().SetString(StorageKey(), DumpJson(results.size() == 1 ? entries[0] : entries));
}

/// The results that wait, oldest first. Older versions kept one result, as a plain object.
std::vector<std::string> Waiting() {
    const std::string stored = Preferences().GetString(StorageKey());
    if (stored.empty()) return {};
    const Json entries = ParseJson(stored).value_or(Json());
    std::vector<std::string> results;
    for (const Json& entry : entries.is_array() ? entries : Json::array({entries})) {
        if (TryMap<Protocols::Game_End>(entry)) results.push_back(DumpJson(entry));
    }
    if (results.size() != (entries.is_array() ? entries.size() : 1)) {
        LogError("ResultOutbox / An unreadable result is dropped");
        Store(results);
    }
    return results;
}

std::optional<int> HeldLevel() {
    const std::vector<std::string> results = Waiting();
    if (results.empty()) return std::nullopt;
    return LevelOf(results.front());
}

/// A success counts only with the player's record, for a reply without it cannot have come from the script.
bool HasTaken(const NetResult& reply) {
    const int code = reply.GetReturnCode();
    if (code == NetResult::kUnreadable) return false;
    return code != NetResult::kSuccess || reply.GetReturnData<Member>("member").has_value();
}

/// True if the level has earned its stage another key.
bool StoreResult(const NetResult& reply, int level) {
    DataMgr& data = *CoreServices::Data();
    data.SetPlayerChanges(reply);

    const auto histories = reply.GetReturnData<IdTable<GameHistory>>("game_history");
    if (const GameHistory* history = histories ? FindIn(*histories, level) : nullptr) {
        data.GameHistoryDic[std::to_string(level)] = *history;
    }

    const int stage = StageData::GetStageLv(level);
    const int keys = data.GetStageKey(stage);
    if (auto senders = reply.GetReturnData<KeySenders>("key_sender")) data.KeySenderDic = std::move(senders);
    return data.GetStageKey(stage) > keys;
}

}  // namespace

void ResultOutbox::Keep(const Protocols::Game_End& packet) {
    const std::string result = TextOf(packet);
    // A level played anew that ended alike is not answered by the reply to the last one.
    _answers.remove_if([key = StorageKey() + result](const Answer& answer) { return answer.key == key; });
    std::vector<std::string> results = Waiting();
    if (!results.empty() && results.back() == result) return;
    if (results.empty()) Preferences().Delete(FailuresKey());
    results.push_back(result);
    Store(results);
}

void ResultOutbox::Send(const Protocols::Game_End& packet, Answered onAnswer) {
    const std::string result = TextOf(packet);
    const std::vector<std::string> results = Waiting();
    if (std::ranges::find(results, result) == results.end()) {
        if (const Answer* answer = FindAnswer(result)) return onAnswer(&answer->reply, answer->isGetKey);
        Keep(packet);
    }
    _waiters.push_back({result, std::move(onAnswer)});
    if (SendWaiting()) return;
    // Nothing went, for the account that played is not the one signed in, and nothing has called back.
    const Answered unanswered = std::move(_waiters.back().onAnswer);
    _waiters.pop_back();
    unanswered(nullptr, false);
}

void ResultOutbox::Resend() {
    SendWaiting();
}

void ResultOutbox::ClearTheWay(Action<std::optional<int>> onDone) {
    if (!HoldsBack()) {
        SendWaiting();
        return onDone(std::nullopt);
    }
    _waiters.push_back({{}, {Runtime::Current(), [onDone](const NetResult*, bool) { onDone(HeldLevel()); }}});
    if (SendWaiting()) return;
    _waiters.pop_back();
    onDone(HeldLevel());
}

void ResultOutbox::SignIn() {
    _signedIn = CurrentIdentity();
    CoreServices::Net()->PutFirstInLine(this, [this]() -> NetResultStream {
        // The result's own request, which goes straight.
        if (_isSending || !HoldsBack()) return nullptr;
        return SendWaiting();
    });
    _nextTry.Stop();
    SendWaiting();
}

bool ResultOutbox::HoldsBack() const {
    return Preferences().GetInt(FailuresKey()) < kMostFailuresAhead;
}

const ResultOutbox::Answer* ResultOutbox::FindAnswer(const std::string& result) const {
    const auto answer = std::ranges::find(_answers, StorageKey() + result, &Answer::key);
    return answer != _answers.end() ? &*answer : nullptr;
}

NetResultStream ResultOutbox::SendWaiting() {
    if (_inFlight) return _inFlight;
    if (CoreServices::Data()->User.Mid.empty() || CurrentIdentity() != _signedIn) return nullptr;
    const std::vector<std::string> results = Waiting();
    if (results.empty()) return nullptr;

    // Kept apart, for the round may be over before the result's own request returns.
    auto round = std::make_shared<Subject<NetResult>>();
    _inFlight = round;
    SendFirst(results.front());
    return round;
}

/// One round sends the results one after another, until all have been taken or one has not gone through.
void ResultOutbox::SendFirst(const std::string& result) {
    _isSending = true;
    const NetResultStream replies = CoreServices::Net()->SendQuietly(*Read(result));
    _isSending = false;
    auto taken = std::make_shared<std::optional<NetResult>>();
    replies->Subscribe(this, [this, result, taken](const NetResult& reply) {
        if (!HasTaken(reply)) {
            return LogWarning("ResultOutbox / The result waits, for the reply cannot be read: {}",
                              reply.GetReturnCode());
        }
        std::vector<std::string> results = Waiting();
        if (!results.empty() && results.front() == result) {
            results.erase(results.begin());
            Store(results);
            Preferences().Delete(FailuresKey());
        }
        taken->emplace(reply);
        TakeReply(reply, result);
    });
    replies->WhenCompleted(this, [this, result, taken] {
        if (!*taken) {
            const std::vector<std::string> results = Waiting();
            if (!results.empty() && results.front() == result) {
                Preferences().SetInt(FailuresKey(), Preferences().GetInt(FailuresKey()) + 1);
            }
            return EndRound(nullptr);
        }
        const std::vector<std::string> results = Waiting();
        if (results.empty()) return EndRound(&**taken);
        SendFirst(results.front());
    });
}

void ResultOutbox::TakeReply(const NetResult& reply, const std::string& result) {
    const bool isGetKey = reply.IsSuccess() && StoreResult(reply, LevelOf(result));
    _answers.push_back({StorageKey() + result, reply, isGetKey});
    if (_answers.size() > kAnswersKept) _answers.pop_front();

    std::vector<Waiter> answered;
    std::erase_if(_waiters, [&](Waiter& waiter) {
        if (waiter.result != result) return false;
        answered.push_back(std::move(waiter));
        return true;
    });
    for (const Waiter& waiter : answered) waiter.onAnswer(&reply, isGetKey);
    if (reply.IsSuccess()) _stored.Raise();
}

void ResultOutbox::EndRound(const NetResult* lastReply) {
    const auto round = std::exchange(_inFlight, nullptr);
    // Whoever waits for a result that the round did not reach hears that it waits.
    for (const Waiter& waiter : std::exchange(_waiters, {})) {
        waiter.onAnswer(waiter.result.empty() ? lastReply : nullptr, false);
    }
    if (lastReply) {
        _nextTry.Stop();
        round->OnNext(*lastReply);
    } else if (!HoldsBack()) {
        PutOff();
    }
    round->OnCompleted();
}

/// No request carries the results any more, so they go by themselves, ever less often.
void ResultOutbox::PutOff() {
    const int extraFailures = Preferences().GetInt(FailuresKey()) - kMostFailuresAhead;
    const double pause = std::min(kFirstPause * std::exp2(std::clamp(extraFailures, 0, 16)), kLongestPause);
    _nextTry.Stop();
    _nextTry = After(this, Seconds(pause), [this] {
        // Not while a level is played, whose board the request would cover.
        if (CoreServices::State()->CurState() == State::Play) return PutOff();
        SendWaiting();
    });
}

}  // namespace glacet
