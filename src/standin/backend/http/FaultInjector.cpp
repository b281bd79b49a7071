/*
 * Decides for each request whether it is served as usual or spoiled, and how. An outage comes
 * first, then the faults that were added, then chance. Some faults replace the request's handling
 * altogether, while others let it take effect and spoil only the reply, which is how a client's
 * repeats can be tested. Chance is drawn by hashing the seed, the path and a count kept for each
 * path, so a run can be repeated.
 */
#include "standin/backend/http/FaultInjector.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "standin/backend/http/Hash.h"

namespace glacet::standin::backend {
namespace {

using Kind = Fault::Kind;

constexpr int kPercent = 100;
constexpr int kHighestStatus = 599;
constexpr std::string_view kRubbish = "\xff\xfe<b>Warning</b>: {\"return_code\": [\x01\x7f \xc3\x28";

// These go wrong at different depths: no JSON at all, JSON of the wrong type, an envelope with
// missing or mistyped data, and one that breaks off.
constexpr std::string_view kMisshapenBodies[] = {
    "",
    kRubbish,
    "null",
    "[1,2]",
    R"({"return_code":0})",
    R"({"return_code":"zero","return_data":7})",
    R"({"return_code":0,"return_data":{"member":"none","game":[3]}})",
    R"({"return_code":0,"return_data":{"memb)",
};

constexpr std::pair<std::string_view, Kind> kKindWords[] = {
    {"drop", Kind::Drop}, {"rubbish", Kind::Rubbish}, {"cut", Kind::Cut}, {"lose", Kind::Lose}};

Reply Delivered(Reply reply, Reply::Delivery delivery) {
    reply.delivery = delivery;
    return reply;
}

}  // namespace

Reply FaultInjector::Pass(const std::string& path, const BackendOptions& options,
                          const std::function<Reply()>& serve) {
    // An outage returns before the faults are looked at, so it uses up none of their times and
    // none of the draws.
    if (options.outage) return Delivered({}, Reply::Delivery::Dropped);
    std::optional<Fault> fault = Take(path);
    if (!fault) fault = ByChance(path, options);
    if (!fault) return serve();

    // Status, Rubbish, Body and Drop never call `serve`, so the request has no effect. Cut and
    // Lose call it first, so the change is made although the client does not get the whole reply.
    switch (fault->kind) {
        case Kind::Status: return {.status = fault->status, .body = fault->body};
        case Kind::Rubbish: return {.body = std::string(kRubbish)};
        case Kind::Body: return {.body = fault->body};
        case Kind::Cut: return Delivered(serve(), Reply::Delivery::Cut);
        case Kind::Lose: return Delivered(serve(), Reply::Delivery::Dropped);
        case Kind::Drop: break;
    }
    return Delivered({}, Reply::Delivery::Dropped);
}

// Picks the first fault added whose path occurs anywhere in the request's path. A fault with no
// times left stays in the list but is passed over, and a negative count never runs out.
std::optional<Fault> FaultInjector::Take(std::string_view path) {
    const auto fault = std::ranges::find_if(_faults, [path](const Fault& candidate) {
        return candidate.times != 0 && path.find(candidate.path) != std::string_view::npos;
    });
    if (fault == _faults.end()) return std::nullopt;
    if (fault->times > 0) --fault->times;
    return *fault;
}

std::optional<Fault> FaultInjector::ByChance(const std::string& path, const BackendOptions& options) {
    if (options.dropPercent + options.garblePercent == 0) return std::nullopt;
    // Counting by path keeps requests to other paths from shifting the outcome of this one.
    const int nth = _drawsByPath[path]++;
    const int roll = Draw(kPercent, "fault", options.seed, path, nth);
    // The different first word makes this value separate from the roll, so the manner of a fault
    // does not follow from how low the roll was.
    const auto manner = Hash("manner", options.seed, path, nth);

    // With 10 percent drops and 5 percent garbling, rolls 0 to 9 drop, 10 to 14 garble, and 15 to
    // 99 pass.
    if (roll < options.dropPercent) {
        constexpr Kind kDrops[] = {Kind::Drop, Kind::Lose, Kind::Cut};
        return Fault{.kind = kDrops[manner % std::size(kDrops)]};
    }
    if (roll >= options.dropPercent + options.garblePercent) return std::nullopt;
    return Fault{.kind = Kind::Body,
                 .body = std::string(kMisshapenBodies[manner % std::size(kMisshapenBodies)])};
}

std::optional<Fault> FaultInjector::Parse(std::string_view words) {
    const auto word = Split(words, " ");
    if (word.size() != 2 && word.size() != 3) return std::nullopt;
    Fault fault{.path = std::string(word[0])};

    const auto* named =
        std::ranges::find_if(kKindWords, [&](const auto& kind) { return kind.first == word[1]; });
    if (word[1] == "refuse" || word[1].starts_with("refuse:")) {
        // What a game server answers to a request that breaks its rules: "return_code" 1, or the CODE given.
        const std::optional<std::int64_t> code =
            word[1] == "refuse" ? 1 : ParseInteger(word[1].substr(std::string_view("refuse:").size()));
        if (!code || *code <= 0 || *code > INT_MAX) return std::nullopt;
        fault.kind = Kind::Body;
        // The doubled braces are how fmt writes single ones.
        fault.body = fmt::format(
            R"({{"return_code":{},"return_data":{{"errmsg":"The request is refused."}}}})", *code);
    } else if (named != std::end(kKindWords)) {
        fault.kind = named->second;
    } else {
        // A word that is no number becomes 0, which is below the lowest status and so is refused.
        const std::int64_t code = ParseInteger(word[1]).value_or(0);
        if (code < status::kOk || code > kHighestStatus) return std::nullopt;
        fault.kind = Kind::Status;
        fault.status = static_cast<int>(code);
    }

    // "/login drop 2" drops the first two requests that match. Without the third word the count
    // keeps the default of Fault.
    if (word.size() == 3) {
        const std::int64_t times = ParseInteger(word[2]).value_or(0);
        if (times < 1 || times > INT_MAX) return std::nullopt;
        fault.times = static_cast<int>(times);
    }
    return fault;
}

}  // namespace glacet::standin::backend
