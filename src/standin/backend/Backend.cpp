/*
 * Runs the services the game talks to as one HTTP server on the local machine, with methods to
 * steer and inspect it. A request enters Servers::Answer, passes the fault injector, is matched
 * against kRoutes by Dispatch, runs its handler inside a database transaction, and is written to
 * the journal. The HTTP thread and the public methods share one World, so they take the same
 * mutex, mostly through Enter, which also sets the clock. That mutex is not recursive: code that
 * runs under it must not call a Backend method that locks.
 */
#include "standin/backend/Backend.h"

#include <ctime>
#include <deque>
#include <mutex>

#include <fmt/format.h>

#include "standin/backend/Servers.h"
#include "standin/backend/game/Account.h"
#include "standin/backend/http/FaultInjector.h"
#include "standin/backend/http/Hash.h"
#include "standin/backend/http/HttpServer.h"
#include "standin/backend/vendor/Receipts.h"
#include "standin/backend/vendor/Tokens.h"

namespace glacet::standin {

using namespace backend;

namespace {

constexpr std::size_t kJournalLength = 1000;
constexpr int kUserCancelled = 4201;

struct Route {
    std::string_view method;
    /// A whole path, or the beginning of one when it ends in a slash.
    std::string_view path;
    // The last argument is what follows the route's path: "login" for "/game/login", and nothing
    // for a route that names a whole path.
    Reply (*serve)(World&, const Request&, std::string_view);
};

// No two rows match the same method and path, so their order does not matter. A path served for
// two methods needs a row for each.
constexpr Route kRoutes[] = {
    {"POST", "/game/", ServeGame},
    {"POST", "/integration-backend/Api/CommonConfig.php", ServeCommonConfig},
    {"GET", "/graph/", ServeGraph},
    {"GET", "/loadInfo", ServeAdOffers},
    {"POST", "/requestAdReward", ServeAdClaim},
    {"PUT", "/analytics", ServeAnalytics},
    {"GET", "/v1/", ServePromotionQuery},
    {"PUT", "/v1/", ServePromotionRecord},
    {"GET", "/dev/v1/", ServePromotionQuery},
    {"PUT", "/dev/v1/", ServePromotionRecord},
    {"GET", "/mobile_xpromo/list.php", ServePromotionList},
    {"GET", "/mobile_xpromo/log.php", ServePromotionLog},
    {"GET", "/store/", ServeStorePage},
    {"GET", "/media/", ServeMedia},
};

Reply Dispatch(World& world, const Request& request) {
    const std::string_view path = request.path;
    bool pathKnown = false;
    for (const Route& route : kRoutes) {
        // A route that ends in a slash matches by prefix, any other only exactly: "/media/a.png"
        // is found, "/analytics/" is not.
        if (route.path.ends_with('/') ? !path.starts_with(route.path) : path != route.path) continue;
        pathKnown = true;
        // The search goes on, as a later row may serve this path with the right method. If none
        // does, pathKnown turns "no such path" into "wrong method": a GET of "/analytics" gets the
        // latter.
        if (request.method != route.method) continue;
        try {
            return world.database.Transact(
                [&] { return route.serve(world, request, path.substr(route.path.size())); });
        } catch (const std::exception& failure) {
            // A handler's exception becomes an error reply here, so it does not escape into the
            // HTTP server.
            return Reply::Error(status::kServerError, failure.what());
        }
    }
    return pathKnown ? Reply::Error(status::kMethodNotAllowed, "Wrong method.")
                     : Reply::Error(status::kNotFound, "No such path.");
}

std::string Lookup(const Request::Fields& fields, std::string_view name) {
    const auto field = fields.find(name);
    // A missing field and an empty one look the same to the caller.
    return field == fields.end() ? std::string() : field->second;
}

}  // namespace

std::string Request::Field(std::string_view name) const {
    return Lookup(fields, name);
}

std::string Request::Header(std::string_view name) const {
    return Lookup(headers, name);
}

struct Backend::Servers {
    explicit Servers(BackendOptions options)
        : world(std::move(options)), http([this](Request request) { return Answer(std::move(request)); }) {}

    /// Gives the caller the servers to itself, with their clock set.
    [[nodiscard]] std::unique_lock<std::mutex> Enter() {
        std::unique_lock lock(mutex);
        // Set once per entry, so everything done under this lock sees one time. A clock given in
        // the options replaces the system's.
        world.now = world.options.now ? world.options.now() : std::time(nullptr);
        return lock;
    }

    Reply Answer(Request request) {
        const auto lock = Enter();
        // Dispatch is passed as a callable, which leaves it to the fault injector whether and when
        // the request is served.
        Reply reply = faults.Pass(request.path, world.options, [&] { return Dispatch(world, request); });
        // A dropped reply is recorded as status 0, since the client got none.
        request.status = reply.delivery == Reply::Delivery::Dropped ? 0 : reply.status;
        if (journal.size() == kJournalLength) journal.pop_front();
        // The request is moved only now, because Dispatch and the fault injector read it above.
        journal.push_back(std::move(request));
        return reply;
    }

    std::mutex mutex;
    World world;
    FaultInjector faults;
    std::deque<Request> journal;
    std::map<std::string, std::string> urls;
    // Last, so that its thread starts after all the above and stops before them.
    HttpServer http;
};

Backend::Backend(BackendOptions options) : _servers(std::make_unique<Servers>(std::move(options))) {
    // The HTTP thread is already running, so the origin and the addresses are written under the
    // mutex.
    const std::lock_guard lock(_servers->mutex);
    const std::string origin = fmt::format("http://127.0.0.1:{}", _servers->http.Port());
    _servers->world.origin = origin;
    _servers->urls = {
        {"game_server", origin + "/game/"},       {"ad_reward_server", origin},
        {"analytics_url", origin + "/analytics"}, {"cross_promotion_url", origin + "/v1"},
        {"promotion_list_server", origin},        {"common_config_server", origin},
        {"graph_url", origin + "/graph"},         {"cross_promotion_url_dev", origin + "/dev/v1"}};
}

// Defined here, where Servers is complete, as the unique_ptr needs that to delete it.
Backend::~Backend() = default;

const std::map<std::string, std::string>& Backend::Urls() const {
    // Needs no lock: the map is written only in the constructor. The reference is valid as long as
    // the Backend.
    return _servers->urls;
}

Identity Backend::SignIn(Provider provider, bool grantFriends) {
    const auto lock = _servers->Enter();
    return IssueIdentity(_servers->world, provider, grantFriends);
}

void Backend::RevokeTokens() {
    const auto lock = _servers->Enter();
    RevokeAllTokens(_servers->world);
}

std::string Backend::MakeReceipt(AppStore store, std::string_view productId) {
    const auto lock = _servers->Enter();
    return IssueReceipt(_servers->world, store, productId);
}

std::string Backend::AppRequestResult(const std::vector<std::string>& recipients) {
    // Recipients "a" and "b" give "to" as "a,b", and the request id is a hash of that same text.
    const std::string to = fmt::format("{}", fmt::join(recipients, ","));
    return Dump({{"request", std::to_string(Hash("request", to))}, {"to", to}});
}

std::string Backend::CancelledAppRequestResult() {
    return Dump({{"cancelled", true}, {"error_code", kUserCancelled}});
}

void Backend::Configure(const std::function<void(BackendOptions&)>& change) {
    const auto lock = _servers->Enter();
    // Runs under the lock, so the change must not call back into a locking method of this Backend.
    change(_servers->world.options);
}

void Backend::AddFault(Fault fault) {
    const auto lock = _servers->Enter();
    _servers->faults.Add(std::move(fault));
}

std::optional<std::string> Backend::AddFault(std::string_view words) {
    std::optional<Fault> fault = FaultInjector::Parse(words);
    if (!fault) return "a fault is written as PATH drop|rubbish|cut|lose|refuse[:CODE]|STATUS [TIMES]";
    // Takes no lock itself, because the overload it calls does. An empty result means that the
    // fault was added.
    AddFault(std::move(*fault));
    return std::nullopt;
}

void Backend::ClearFaults() {
    const auto lock = _servers->Enter();
    _servers->faults.Clear();
}

std::vector<Request> Backend::Journal(std::string_view path) const {
    const auto lock = _servers->Enter();
    std::vector<Request> matching;
    for (const Request& request : _servers->journal) {
        // Matches anywhere in the path, so "/v1/" also finds requests to "/dev/v1/". The result is
        // a copy and stays valid after the lock is released.
        if (request.path.find(path) != std::string::npos) matching.push_back(request);
    }
    return matching;
}

void Backend::ClearJournal() {
    const auto lock = _servers->Enter();
    _servers->journal.clear();
}

std::optional<AccountSummary> Backend::CurrentAccount() const {
    const auto lock = _servers->Enter();
    World& world = _servers->world;
    // Comes before the search, so that an account whose time has run out is not reported as
    // current.
    Account::DeleteExpired(world);
    const std::optional<Account> account = Account::Find(world, world.lastLogin);
    if (!account) return std::nullopt;
    // The last value tells whether a deletion is scheduled; a deleteAt of 0 means none.
    return AccountSummary{static_cast<int>(account->ShownLevel()), account->coins, account->gems,
                          account->deleteAt != 0};
}

bool Backend::SetProgress(const Progress& progress) {
    const auto lock = _servers->Enter();
    World& world = _servers->world;
    return world.database.Transact([&] {
        std::optional<Account> account = Account::Find(world, world.lastLogin);
        // Without an account for the last login nothing is changed, and the caller gets false.
        if (!account) return false;
        account->Apply(progress);
        // Find returned a local Account, so the progress is saved after it is applied, in the same
        // transaction as the search.
        account->Save();
        return true;
    });
}

}  // namespace glacet::standin
