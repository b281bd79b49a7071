/// Every server that the game talks to, on one free loopback port and a thread of its own, for as long
/// as this object lives. All operations may be called from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/backend/BackendOptions.h"

namespace glacet::standin {

enum class Provider { Device, Facebook, Apple };
enum class AppStore { Android, Apple };

/// A signed-in person, as a sign-in service vouches for them.
struct Identity {
    std::string id;
    std::string token;
    std::string name;
};

/// One request as it arrived.
struct Request {
    using Fields = std::map<std::string, std::string, std::less<>>;

    std::string method;
    std::string path;
    std::string query;  ///< Undecoded, without the question mark.
    Fields headers;     ///< By their names in lower case.
    std::string body;
    Fields fields;   ///< The decoded query and form, URL-encoded or multipart.
    int status = 0;  ///< The status of its reply; 0 when the connection was dropped.

    /// Both give the empty text for a name that is absent.
    std::string Field(std::string_view name) const;
    std::string Header(std::string_view name) const;
};

/// Something that goes wrong with the requests whose path holds `path`.
struct Fault {
    enum class Kind {
        Drop,     ///< The connection closes without a reply.
        Status,   ///< The reply is `status` with `body`.
        Rubbish,  ///< The reply is bytes that mean nothing.
        Body,     ///< The reply is a success with `body`.
        Cut,      ///< The request is carried out, and its reply breaks off half way.
        Lose,     ///< The request is carried out, and the connection closes without a reply.
    };
    static constexpr int kAlways = -1;

    std::string path;
    Kind kind = Kind::Drop;
    int times = kAlways;
    int status = 500;
    std::string body;
};

/// What an account holds.
struct AccountSummary {
    int level = 0;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    bool pendingDeletion = false;
};

/// A change to an account; what is unset stays.
struct Progress {
    /// Every level below counts as won with `stars`. Every gate behind is open, but not one just reached.
    std::optional<int> level;
    int stars = 1;
    std::optional<std::int64_t> coins;
    std::optional<std::int64_t> gems;
};

class Backend {
public:
    /// Throws `std::runtime_error` when no port or no database can be opened.
    explicit Backend(BackendOptions options);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// The stand-in's URL for each setting that names a server: `game_server`, `ad_reward_server`,
    /// `analytics_url`, `cross_promotion_url` and its `_dev`, `promotion_list_server`,
    /// `common_config_server`, `graph_url`.
    const std::map<std::string, std::string>& Urls() const;

    // For the stand-ins of the vendors' services.

    /// Signs the device's owner in with Facebook or Apple. The token stays valid across restarts.
    Identity SignIn(Provider provider, bool grantFriends = true);
    /// Makes every token issued so far invalid.
    void RevokeTokens();
    /// Records a purchase and gives the receipt text that the store would hand to the app.
    std::string MakeReceipt(AppStore store, std::string_view productId);
    /// The raw result of an app request that went to these friends, and of one that was cancelled.
    static std::string AppRequestResult(const std::vector<std::string>& recipients);
    static std::string CancelledAppRequestResult();

    // For tests and tools.

    /// Changes options of the running servers; the folders are not read again.
    void Configure(const std::function<void(BackendOptions&)>& change);
    /// Of several faults that match a request, the oldest acts.
    void AddFault(Fault fault);
    /// The same from words: "PATH drop|rubbish|cut|lose|refuse[:CODE]|STATUS [TIMES]"; "refuse" is the game
    /// server's refusal, with return code 1 or CODE. Returns what is wrong with them.
    [[nodiscard]] std::optional<std::string> AddFault(std::string_view words);
    void ClearFaults();

    /// Of the last thousand requests, those whose path holds `path`, oldest first.
    std::vector<Request> Journal(std::string_view path = {}) const;
    void ClearJournal();

    /// Both act on the account that logged in last; without one they give nothing and false.
    std::optional<AccountSummary> CurrentAccount() const;
    bool SetProgress(const Progress& progress);

private:
    struct Servers;
    std::unique_ptr<Servers> _servers;
};

}  // namespace glacet::standin
