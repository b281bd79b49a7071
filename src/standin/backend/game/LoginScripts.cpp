/*
 * Establishes who sent a packet and hands out what the client loads at its start: version,
 * catalogues, login, user data and an old save. ReadEnvelope and IsProven serve both LogIn, which
 * creates an account that does not exist yet, and Authenticate, which refuses it. There is no
 * session: ForPlayer calls Authenticate for each request, so each packet has to carry its own
 * proof. LogIn runs through ForAnybody and therefore saves the account itself, while the scripts
 * that are given an account leave that to ForPlayer.
 */
#include <algorithm>

#include "standin/backend/game/Records.h"
#include "standin/backend/game/Scripts.h"
#include "standin/backend/vendor/Tokens.h"

namespace glacet::standin::backend {
namespace {

constexpr std::size_t kLongestIdentifier = 128;
constexpr std::int64_t kLifeRefillSeconds = 30 * 60;
constexpr std::int64_t kLargestAmount = 1'000'000'000;
constexpr int kVersionStep = 10;

/// The catalogues that a client may ask for. The others hold the server's own prices and offers.
constexpr std::string_view kPublicTables[] = {"game",    "ball",         "item",          "in_game_item",
                                              "starkey", "treasure_box", "package_price", "move_package"};

/// Who the sender of a packet claims to be.
struct Envelope {
    Provider provider;
    std::string identifier;
    std::string device;
    // May be empty: guests have none, and an Apple account can be proven by a trusted device
    // instead.
    std::string token;
};

Envelope ReadEnvelope(const Json& packet) {
    const auto provider = ParseProvider(Text(packet, "provider"));
    // The fallback to Device only lets the struct be built. An unknown provider is refused below,
    // before the envelope is returned.
    Envelope envelope{provider.value_or(Provider::Device), Text(packet, "identifier"),
                      Text(packet, "device_id"), Text(packet, "access_token")};
    const auto isName = [](const std::string& name) {
        return !name.empty() && name.size() <= kLongestIdentifier;
    };
    Require(provider && isName(envelope.identifier) && isName(envelope.device), Code::BadRequest,
            "The packet does not say who sent it.");
    return envelope;
}

// A guest is proven by an identifier equal to the device id. An Apple player without a token needs
// an existing account that trusts the device, so a first login takes a token. In the remaining
// cases the token must be valid and its id must equal the claimed identifier. The account may be
// empty, as LogIn asks before creating one.
bool IsProven(World& world, const Envelope& envelope, const std::optional<Account>& account) {
    if (envelope.provider == Provider::Device) return envelope.identifier == envelope.device;
    if (envelope.provider == Provider::Apple && envelope.token.empty()) {
        return account && account->Trusts(envelope.device);
    }
    const auto grant = CheckToken(world, envelope.provider, envelope.token);
    return grant && grant->id == envelope.identifier;
}

// A level of 0 or less switches the placement off; 12 gives on_off 1 and user_level 12.
Json PlacementRule(int firstLevel) {
    return {{"on_off", firstLevel > 0 ? 1 : 0}, {"user_level", firstLevel}};
}

Json PlacementRules(const BackendOptions& options) {
    Json interstitial = Json::array();
    // When switched off, the reply still has the member, as an empty array.
    if (options.interstitialLevel > 0) {
        interstitial.push_back({{"user_level", options.interstitialLevel},
                                {"play_count", options.interstitialPlays},
                                {"passed_time", options.interstitialSeconds}});
    }
    return {{"interstitial", interstitial},
            {"ad_mrec", PlacementRule(options.rectangleLevel)},
            {"ad_bottom", PlacementRule(options.bannerLevel)}};
}

// Amounts from a packet are forced into the range instead of being refused: -5 becomes 0, and
// 2,000,000,000 becomes kLargestAmount.
std::int64_t Bounded(const Json& record, std::string_view key, std::int64_t most = kLargestAmount) {
    return std::clamp<std::int64_t>(Integer(record, key), 0, most);
}

/// What the option "damaged_table_value" asks for.
void Damage(Json& tables, std::string_view damage) {
    // The text before the first equals sign is a JSON pointer and the rest is the new value.
    // "/item/7/price=abc" puts the string abc in place of that price. The value becomes a string
    // even where a number stood, and a path that does not exist is not created.
    const auto equals = damage.find('=');
    if (equals == std::string_view::npos) return;
    const Json::json_pointer where(std::string(damage.substr(0, equals)));
    if (tables.contains(where)) tables[where] = std::string(damage.substr(equals + 1));
}

}  // namespace

Account Authenticate(World& world, const Json& packet) {
    const Envelope envelope = ReadEnvelope(packet);
    std::optional<Account> account = Account::Find(world, envelope.provider, envelope.identifier);
    // A missing account and a failed proof get the same answer, so the reply does not tell which
    // of them it was.
    Require(account && IsProven(world, envelope, account), Code::NotLoggedIn, "Please log in again.");
    return std::move(*account);
}

Json GetVersion(World& world, const Json& packet) {
    // The client's own version is the base: for 120 the answer is 130 when an update is to be
    // announced, and otherwise 120 again.
    const std::int64_t theirs = Bounded(packet, "userversion");
    const bool outdated = world.options.update != UpdateMode::None;
    return {{"version", outdated ? theirs + kVersionStep : theirs},
            {"update", world.options.update},
            {"message", outdated ? "A new version is available." : ""}};
}

Json GetGameData(World& world, const Json& packet) {
    const Json& wanted = Member(packet, "data_name");
    Require(wanted.is_array(), Code::BadRequest, "The packet names no tables.");
    Json tables;
    // Goes through the public list and not through the request, so a name outside the list is
    // passed over without an error, and a name asked for twice is sent once.
    for (const std::string_view table : kPublicTables) {
        const std::string name(table);
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
        tables[name] = Collection(world.assets.Table(name));
    }
    // Works on the tables gathered for this reply, so a path into a table that was not asked for
    // changes nothing.
    Damage(tables, world.options.damagedTableValue);
    return Collection(std::move(tables));
}

Json LogIn(World& world, const Json& packet) {
    const Envelope envelope = ReadEnvelope(packet);
    std::optional<Account> account = Account::Find(world, envelope.provider, envelope.identifier);
    // Precedes the creation, so a login that fails leaves no account behind.
    Require(IsProven(world, envelope, account), Code::LoginRejected, "The login could not be verified.");

    const bool isNew = !account;
    if (isNew) {
        account = Account::Create(world, envelope.provider, envelope.identifier);
        account->Save();
        Welcome(world, *account);
        // The second Save stores what Welcome has added to the account, such as the coins of the
        // gifts. ForAnybody would not save them.
        account->Save();
    }
    // Only reached once the login is proven. From then on IsProven accepts this device for the
    // account without a token.
    if (envelope.provider == Provider::Apple) account->Trust(envelope.device);
    world.lastLogin = account->mid;
    return {{"user_id", Uid(*account)},
            {"new", isNew ? 1 : 0},
            {"before_identifier", isNew ? "" : account->identifier},
            {"before_provider", isNew ? "" : ProviderName(account->provider)},
            {"withdraw_btn", world.options.deletionButton ? 1 : 0},
            {"withdraw_day", world.options.deletionDays}};
}

Json GetUserData(World& world, const Json&, Account& account) {
    // Waiting may earn a key, so this comes before the records are written.
    Json data = SocialData(world, account);
    // Besides giving the seconds, this may add keys, which KeySenders further down reads from the
    // database.
    data["free_key_waiting_time"] = SettleFreeKey(world, account);

    data.update({{"max_level", std::to_string(world.assets.LastLevel())},
                 {"bonus_term", std::to_string(kLifeRefillSeconds)},
                 {"payments", std::to_string(account.payments)},
                 {"payments_web", 0},
                 {"member", MemberRecord(world, account)},
                 {"ingame_history", ItemHistory(world, account)},
                 {"tbox_open_history", GateHistory(world, account)},
                 {"game_history", GameHistory(world, account)},
                 {"key_sender", KeySenders(world, account)}});
    data.update(SpinData(world, account));
    data.update(PlacementRules(world.options));
    return data;
}

Json GetMember(World& world, const Json&, Account& account) {
    return {{"member", MemberRecord(world, account)}};
}

Json UploadLegacySave(World& world, const Json& packet, Account& account) {
    const Json& history = Member(packet, "history");
    Require(account.provider == Provider::Device && history.is_array(), Code::BadRequest,
            "That is not a guest's save.");
    // One upload per account. The mark is saved together with the result, so an upload that is
    // refused can be tried again.
    Require(account.legacyUploaded == 0, Code::AlreadyUploaded, "This save was uploaded before.");
    account.legacyUploaded = 1;

    // The save takes the place of a beginner's purse, but never of one that was played or paid for.
    if (account.plays == 0 && account.payments == 0) account.coins = account.gems = 0;
    // The larger amount wins and the two are not added. A played account with 500 coins and a save
    // of 300 keeps 500; an unplayed, unpaid one was set to 0 just above and gets 300.
    account.coins = std::max(account.coins, Bounded(packet, "coin"));
    account.gems = std::max(account.gems, Bounded(packet, "credit"));

    for (const Json& entry : history) {
        const std::int64_t gid = Integer(entry, "level");
        if (world.assets.Find("game", gid).is_null()) continue;
        // Calls RecordWin directly and not Win, so imported stars earn no coins. The stars are
        // held between 0 and kMostStars.
        account.RecordWin(gid, Bounded(entry, "score"), Bounded(entry, "star", kMostStars));
    }
    account.OpenGatesBehind();
    return GetMember(world, packet, account);
}

}  // namespace glacet::standin::backend
