#include "server/player/ResultOutbox.h"

#include "framework/app/CoreServices.h"
#include "platform/core/Strings.h"
#include "platform/storage/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "server/account/LoginKind.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

std::string StorageKey() {
    return "GameEnd_Unanswered_" + CoreServices::Data()->User.Mid;
}

/// How often in a row the result that waits has not gone through.
std::string FailuresKey() {
    return "GameEnd_Failures_" + CoreServices::Data()->User.Mid;
}

std::string CurrentIdentity() {
    const LoginKind kind = CurrentLoginKind();
    return fmt::format("{} {}", ProviderOf(kind), IdentifierOf(kind));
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
    const std::string storageKey = StorageKey();
    const std::string text = DumpJson(packet.GetJObject());
    if (Preferences().GetString(storageKey) == text) return;
    // Only a server that let a level start with a result unanswered can bring this about.
    if (Preferences().Has(storageKey)) LogWarning("ResultOutbox / An unanswered result is replaced");
    Preferences().SetString(storageKey, text);
    Preferences().Delete(FailuresKey());
    _lastAnswer.reset();
}

void ResultOutbox::Send(const Protocols::Game_End& packet, Answered onAnswer) {
    Keep(packet);
    Resend(std::move(onAnswer));
}

void ResultOutbox::Resend(Answered onAnswer) {
    _onAnswer = std::move(onAnswer);
    if (SendWaiting()) return;
    const bool isTaken = _lastAnswer && !Preferences().Has(StorageKey());
    if (!isTaken) return std::exchange(_onAnswer, {})(nullptr, false);
    const auto [reply, isGetKey] = *_lastAnswer;
    std::exchange(_onAnswer, {})(&reply, isGetKey);
}

void ResultOutbox::SignIn() {
    _signedIn = CurrentIdentity();
    CoreServices::Net()->PutFirstInLine(this, [this]() -> NetResultStream {
        const bool holdsBack = HoldsBack();
        NetResultStream waiting = SendWaiting();
        return holdsBack ? waiting : nullptr;
    });
    SendWaiting();
}

bool ResultOutbox::HoldsBack() const {
    return Preferences().GetInt(FailuresKey()) < kMostFailuresAhead;
}

NetResultStream ResultOutbox::SendWaiting() {
    // The request below asks this again, and goes straight.
    if (_inFlight || _isSending) return _inFlight;
    if (CoreServices::Data()->User.Mid.empty() || CurrentIdentity() != _signedIn) return nullptr;

    const std::string storageKey = StorageKey();
    const std::string stored = Preferences().GetString(storageKey);
    if (stored.empty()) return nullptr;
    const auto packet = TryMap<Protocols::Game_End>(ParseJson(stored).value_or(Json()));
    if (!packet) {
        LogError("ResultOutbox / An unreadable result is dropped");
        Preferences().Delete(storageKey);
        return nullptr;
    }

    _isSending = true;
    const NetResultStream results = CoreServices::Net()->SendQuietly(*packet);
    _isSending = false;
    auto relay = std::make_shared<Subject<NetResult>>();
    _inFlight = relay;
    const int level = ParseInt(packet->gid.value_or("")).value_or(0);
    results->Subscribe(this, [this, relay, level, storageKey, stored](const NetResult& reply) {
        if (!HasTaken(reply)) {
            return LogWarning("ResultOutbox / The result waits, for the reply cannot be read: {}",
                              reply.GetReturnCode());
        }
        if (Preferences().GetString(storageKey) == stored) {
            Preferences().Delete(storageKey);
            Preferences().Delete(FailuresKey());
        }
        TakeReply(reply, level);
        relay->OnNext(reply);
    });
    results->WhenCompleted(this, [this, relay, storageKey, stored] {
        _inFlight = nullptr;
        if (Preferences().GetString(storageKey) == stored) {
            Preferences().SetInt(FailuresKey(), Preferences().GetInt(FailuresKey()) + 1);
        }
        // Still there unless the server has answered.
        std::exchange(_onAnswer, {})(nullptr, false);
        relay->OnCompleted();
    });
    return relay;
}

void ResultOutbox::TakeReply(const NetResult& reply, int level) {
    const bool isGetKey = reply.IsSuccess() && StoreResult(reply, level);
    _lastAnswer.emplace(reply, isGetKey);
    std::exchange(_onAnswer, {})(&reply, isGetKey);
    if (reply.IsSuccess()) _stored.Raise();
}

}  // namespace glacet
