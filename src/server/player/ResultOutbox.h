/// Sees the results of levels to the game server. Each result is kept in storage, under the account that
/// played, from before it is sent until the server has answered it, so that neither a failed exchange nor the
/// end of the process loses a level. Results that wait go to the server in the order in which the levels
/// ended, ahead of every other request of that account, and are sent again at its next login. It is a
/// resident: `Inject<ResultOutbox>()`.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/Routine.h"
#include "platform/reactive/Observable.h"
#include "server/net/ISender.h"

namespace glacet {

namespace Protocols {
struct Game_End;
}

class ResultOutbox final : public Owner {
public:
    /// Gets the reply once the server has answered, or null when it has not, and the result waits. A
    /// success has been stored by then; the flag says whether the level earned its stage another key.
    using Answered = Action<const NetResult*, bool>;

    /// Keeps the result behind those that wait, to be sent later, so that the end of the process meanwhile
    /// loses nothing. The same result twice in a row is kept once: the server could not tell them apart.
    void Keep(const Protocols::Game_End& packet);
    /// Sends the result, after those kept before it, and keeps it first if it is not kept. When a request
    /// sent meanwhile has taken it, `onAnswer` gets the reply that answered it.
    void Send(const Protocols::Game_End& packet, Answered onAnswer);
    /// Sends the results that wait, if there are any.
    void Resend();

    /// Before a level's start, which would leave the server no level to take a result that waits for. Gets
    /// nothing once the way is clear: at once when no result waits or none holds anything back any more,
    /// else once they have gone through. Otherwise it gets the level whose result has not.
    void ClearTheWay(Action<std::optional<int>> onDone);

    /// After each login: what the account left unanswered is sent at once, and waits ahead of the rest.
    /// Results that have failed `kMostFailuresAhead` times in a row hold nothing back any more, so that a
    /// server which never takes them cannot stop the account from playing. From then on they are sent at
    /// each login, ahead of each level's start and after pauses that double from `kFirstPause` up to
    /// `kLongestPause`, until the server answers them.
    void SignIn();

    static constexpr int kMostFailuresAhead = 5;
    static constexpr double kFirstPause = 30;
    static constexpr double kLongestPause = 960;

    /// A result has been answered and stored.
    [[nodiscard]] Event<>& OnStored() { return _stored; }

private:
    struct Answer {
        std::string key;
        NetResult reply;
        bool isGetKey = false;
    };
    struct Waiter {
        /// Empty for one who waits until none is left.
        std::string result;
        Answered onAnswer;
    };

    /// Null when nothing waits. The stream gives a reply only once every result has been taken.
    NetResultStream SendWaiting();
    void SendFirst(const std::string& result);
    void TakeReply(const NetResult& reply, const std::string& result);
    void EndRound(const NetResult* lastReply);
    void PutOff();
    [[nodiscard]] bool HoldsBack() const;
    [[nodiscard]] const Answer* FindAnswer(const std::string& result) const;

    /// The account and the way of login that the last login confirmed.
    std::string _signedIn;
    std::shared_ptr<Subject<NetResult>> _inFlight;
    bool _isSending = false;
    std::vector<Waiter> _waiters;
    /// The replies that answered the last few results. A list, for a reply cannot be assigned.
    std::list<Answer> _answers;
    RoutineHandle _nextTry;
    Event<> _stored;
};

}  // namespace glacet
