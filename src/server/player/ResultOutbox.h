/// Sees a level's result to the game server. The result is kept in storage, under the account that played,
/// from before it is sent until the server has answered it, so that neither a failed exchange nor the end of
/// the process loses a level. A result that waits goes ahead of every other request of that account, and
/// is sent again at its next login. It is a resident: `Inject<ResultOutbox>()`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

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

    /// Keeps the result, to be sent later, so that the end of the process meanwhile loses nothing.
    void Keep(const Protocols::Game_End& packet);
    /// Keeps the result and sends it.
    void Send(const Protocols::Game_End& packet, Answered onAnswer);
    /// Sends the result that waits, if there is one. When none waits, because a request sent meanwhile took
    /// it, `onAnswer` gets the reply that answered it.
    void Resend(Answered onAnswer = {});

    /// After each login: what the account left unanswered is sent at once, and waits ahead of the rest. A
    /// result that has failed `kMostFailuresAhead` times in a row holds nothing back any more, so that a
    /// server which never takes it cannot stop the account from playing; it is still sent first, and at each
    /// login, until the server answers it.
    void SignIn();

    static constexpr int kMostFailuresAhead = 5;

    /// A result has been answered and stored.
    [[nodiscard]] Event<>& OnStored() { return _stored; }

private:
    /// Null when nothing waits. The stream gives the reply only if the server has taken the result.
    NetResultStream SendWaiting();
    void TakeReply(const NetResult& reply, int level);
    /// Whether the next request has to wait for the result.
    [[nodiscard]] bool HoldsBack() const;

    /// The account and the way of login that the last login confirmed.
    std::string _signedIn;
    std::shared_ptr<Subject<NetResult>> _inFlight;
    bool _isSending = false;
    Answered _onAnswer;
    /// The reply that answered the last result, and whether it earned a key.
    std::optional<std::pair<NetResult, bool>> _lastAnswer;
    Event<> _stored;
};

}  // namespace glacet
