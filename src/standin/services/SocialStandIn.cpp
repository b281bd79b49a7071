/*
 * Plays a social network's login, Graph queries and app requests with dialogs and backend calls.
 * Init comes first: until its step on the next frame has succeeded, Refuses answers the other
 * requests with an error. A login or an app request covers the game with a dialog, and the button
 * pressed uncovers it and hands a result to the caller's callback. A login keeps its token in
 * `_token`, which GraphGet adds to its queries. It also leaves a check value and the friends
 * choice in the preferences, from which the next Init rebuilds the token.
 */
#include "standin/services/SocialStandIn.h"

#include <algorithm>

#include "platform/anim/Routine.h"
#include "platform/inject/Container.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "standin/backend/Backend.h"
#include "standin/backend/http/Hash.h"
#include "standin/services/Failing.h"

namespace glacet::standin {
namespace {

constexpr const char* kService = "Social network";
/// A login is remembered without its token, which is issued anew and recognised by its check value.
constexpr std::string_view kTokenCheckKey = "standin_social_token_check";
constexpr std::string_view kGrantsFriendsKey = "standin_social_grants_friends";
/// Whom the player picks when a request names nobody: somebody who does not play yet.
constexpr const char* kStranger = "10159999999999";

std::string CheckValueOf(const std::string& token) {
    return std::to_string(backend::Hash("remembered", token));
}

// Signs in again with the stored friends choice and compares the new token's hash with the stored
// one. On a mismatch the result is still a token, with the text "revoked", and not nullopt: the
// player stays logged in but holds a token that has lost its value.
std::optional<SocialAccessToken> RememberedToken() {
    if (!Preferences().Has(kTokenCheckKey)) return std::nullopt;
    const Identity identity =
        Inject<Backend>().SignIn(Provider::Facebook, Preferences().GetBool(kGrantsFriendsKey));
    const bool holds = CheckValueOf(identity.token) == Preferences().GetString(kTokenCheckKey);
    return SocialAccessToken{holds ? identity.token : "revoked", identity.id};
}

SocialResult Cancelled() {
    return {.rawResult = Backend::CancelledAppRequestResult(), .cancelled = true};
}

// None gives "To a friend of your choice", 1 gives "To 1 friend" and 3 gives "To 3 friends".
// AppRequest passes the size of the list as requested, before kStranger fills an empty one, so
// zero does occur.
std::string Audience(std::size_t recipients) {
    if (recipients == 0) return "To a friend of your choice";
    return fmt::format("To {} friend{}", recipients, recipients == 1 ? "" : "s");
}

}  // namespace

void SocialStandIn::Init(Action<> onComplete, Action<bool> onGameShown) {
    _onGameShown = std::move(onGameShown);
    // `onComplete` runs even if the start fails, so the caller has to ask IsInitialized. The token
    // is restored before that call, so that the callback already sees it.
    After(this, NextFrame(), [this, onComplete = std::move(onComplete)] {
        _isInitialized = !Fails("social", "init");
        if (_isInitialized) _token = RememberedToken();
        onComplete();
    });
}

// Asking for "user_friends" makes the first button call LogIn(true), while the second still lets
// the player withhold the friends. Without that permission both buttons call LogIn(false).
void SocialStandIn::LogInWithReadPermissions(std::vector<std::string> permissions, Callback callback) {
    if (Refuses("login", callback)) return;
    const bool asksForFriends = std::ranges::count(permissions, "user_friends") > 0;
    Cover({.service = kService,
           .title = "Log in with Facebook",
           .message = "Glacet will receive your name, your picture and the friends who also play.\n"
                      "No real account is used.",
           .choices = {
               Choice("Continue_Button", "Continue", callback, [=, this] { return LogIn(asksForFriends); }),
               Choice("WithoutFriends_Button", "Continue without friends", callback,
                      [this] { return LogIn(false); }),
               Choice("Close_Button", "Cancel", callback, Cancelled)}});
}

SocialResult SocialStandIn::LogIn(bool grantsFriends) {
    const Identity identity = Inject<Backend>().SignIn(Provider::Facebook, grantsFriends);
    _token = {identity.token, identity.id};
    // RememberedToken signs in again with this choice, so it has to be stored along with the check
    // value.
    Preferences().SetBool(kGrantsFriendsKey, grantsFriends);
    Preferences().SetString(kTokenCheckKey, CheckValueOf(identity.token));
    return {.rawResult = DumpJson({{"user_id", identity.id}, {"access_token", identity.token}})};
}

void SocialStandIn::LogOut() {
    _token.reset();
    // The presence of this key alone decides whether a login is remembered. The friends choice may
    // stay behind, as the next login overwrites it.
    Preferences().Delete(kTokenCheckKey);
}

void SocialStandIn::GraphGet(std::string query, Callback callback) {
    if (Refuses("graph", callback)) return;
    std::string url = JoinUrl(Settings::Current().String("graph_url"), query);
    // A query that brings its own token keeps it, and without a login the query goes out as it is.
    if (_token && query.find("access_token=") == std::string::npos) {
        url = WithQuery(url, {{"access_token", _token->tokenString}});
    }
    HttpClient::Current().Send(this, HttpRequest::Get(url),
                               [callback = std::move(callback)](const HttpResponse& response) {
                                   callback({.error = response.error, .rawResult = response.body});
                               });
}

void SocialStandIn::AppRequest(SocialAppRequest request, Callback callback) {
    if (Refuses("request", callback)) return;
    const std::vector<std::string> recipients =
        request.recipients.empty() ? std::vector<std::string>{kStranger} : request.recipients;
    // The button runs this after AppRequest has returned, hence the copy of the recipients.
    const auto send = [recipients] {
        return SocialResult{.rawResult = Backend::AppRequestResult(recipients)};
    };
    Cover({.service = kService,
           .title = request.title,
           .message = fmt::format("{}:\n{}", Audience(request.recipients.size()), request.message),
           .choices = {Choice("Send_Button", "Send", callback, send),
                       Choice("Close_Button", "Cancel", callback, Cancelled)}});
}

DialogChoice SocialStandIn::Choice(std::string name, std::string label, Callback callback,
                                   std::function<SocialResult()> act) {
    // `act` runs only on the press, so that no login or request happens before the player chooses.
    // The game is uncovered first and is showing again when the callback gets its result.
    const auto answer = [this, callback = std::move(callback), act = std::move(act)] {
        _onGameShown(true);
        callback(act());
    };
    return {std::move(name), std::move(label), {this, answer}};
}

// Needs the `_onGameShown` that Init stores. Its callers get here only past Refuses, which lets
// nothing through before Init has succeeded.
void SocialStandIn::Cover(const Dialog& dialog) {
    _onGameShown(false);
    ShowDialog(dialog);
}

// True means that the callback will be answered from here, so the caller must return without using
// it. A missing Init outweighs a step told to fail and has its own error text. The text goes both
// into `error` and into the JSON body.
bool SocialStandIn::Refuses(std::string_view step, const Callback& callback) {
    if (_isInitialized && !Fails("social", step)) return false;
    const std::string error = _isInitialized ? kToldToFail : "The SDK is not initialized.";
    // Captured by value, because the caller's callback is gone by the next frame.
    After(this, NextFrame(), [callback, error] {
        callback({.error = error, .rawResult = DumpJson({{"error", error}})});
    });
    return true;
}

}  // namespace glacet::standin
