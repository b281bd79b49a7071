/*
 * Turns accounts, friends and database rows into the JSON records of the replies. MemberRecord and
 * FriendRecord both start from BlankMember and write their own values over it, so a member that
 * neither sets keeps its blank value. The history functions read their tables by the account's
 * mid, not the Account object, so a script has to make its database changes before it calls them.
 * Nothing here alters an account.
 */
#include "standin/backend/game/Records.h"

namespace glacet::standin::backend {
namespace {

// Lives no longer run out, so everybody always has them all.
constexpr int kLives = 5;
constexpr std::int64_t kAverageStars = 2;
// Too large for a signed 32-bit integer, so it has to stay a 64-bit one. Items carry it as their
// expiry, both as a date and as a number.
constexpr std::int64_t kNever = 4'102'444'800;

/// The members that players and their friends have in common, as they are for a player without a name.
Json BlankMember(const World& world, std::int64_t since) {
    return {{"mid", 0},
            {"uid", ""},
            {"game_level", 1},
            {"star_point", 0},
            {"wdate", DateText(since)},
            {"coin", 0},
            {"life", kLives},
            {"max_life", kLives},
            {"credit", 0},
            {"fb_credit", 0},
            {"fb_fname", ""},
            {"fb_name", ""},
            {"fb_imgsrc", ""},
            {"total_spend", 0},
            {"total_play", 0},
            {"neighbor_count", 0},
            {"life_reward_date", DateText(world.now)},
            {"start_unix_time", since},
            {"level_zone", 1},
            {"sound_stat", 1},
            {"lang", 0},
            {"life_process_time", 0},
            {"unix_life_reward_date", world.now},
            {"sendable", 0},
            {"waiting", 0}};
}

// Overwrites the empty names and picture of BlankMember, so it has to come after that.
void AddProfile(Json& member, const World& world, const Person& person) {
    member.update({{"fb_fname", person.firstName},
                   {"fb_name", person.name},
                   {"fb_imgsrc", PortraitUrl(world, person)}});
}

}  // namespace

std::string Uid(const Account& account) {
    // An account without Facebook is known by its own number, written as text, and not by its
    // identifier, which for a guest is the device id.
    return account.provider == Provider::Facebook ? account.identifier : std::to_string(account.mid);
}

Json MemberRecord(World& world, const Account& account) {
    const bool social = account.provider == Provider::Facebook;
    Json member = BlankMember(world, account.created);
    // Gems are shown under one name only: fb_credit for a Facebook account and credit for the
    // others, while the other name keeps the 0 from BlankMember. The level shown is ShownLevel(),
    // whereas the stars and the zone are worked out from account.level.
    member.update({{"mid", account.mid},
                   {"uid", Uid(account)},
                   {"game_level", account.ShownLevel()},
                   {"star_point", account.Stars(1, account.level)},
                   {"coin", account.coins},
                   {social ? "fb_credit" : "credit", account.gems},
                   {"total_spend", account.payments},
                   {"total_play", account.plays},
                   {"neighbor_count", social ? world.options.friendCount : 0},
                   {"level_zone", StageOf(account.level)}});
    // The names and picture are those of Owner(), whichever Facebook account this is.
    if (social) AddProfile(member, world, Owner());
    return Record(std::move(member));
}

// Worked out from the level alone, as friends have no results of their own: level 30 gives 60
// stars.
std::int64_t FriendStars(const Person& person) {
    return person.level * kAverageStars;
}

// A friend has no date of creation, so the present stands in for it. The member sendable is 1
// exactly when waiting is 0.
Json FriendRecord(const World& world, const Person& person, std::int64_t waiting) {
    Json member = BlankMember(world, world.now);
    member.update({{"mid", person.id},
                   {"uid", person.id},
                   {"game_level", person.level},
                   {"star_point", FriendStars(person)},
                   {"level_zone", StageOf(person.level)},
                   {"sendable", waiting == 0 ? 1 : 0},
                   {"waiting", waiting}});
    AddProfile(member, world, person);
    return Record(std::move(member));
}

Json GameHistory(World& world, const Account& account) {
    Json history;
    // Columns are picked by their place in the SELECT, texts[0] being gid and integers[4] being
    // played, so a change to the column list must be carried over to the indexes below.
    for (const Row& row : world.database.Rows("SELECT gid, rowid, best_score, stars, played, tries FROM "
                                              "level_result WHERE mid = ? ORDER BY gid",
                                              {account.mid})) {
        // The level's number as text is the key, which makes history an object. Without rows it is
        // still null when Collection gets it.
        history[row.texts[0]] = Record({{"hid", row.texts[1]},
                                        {"mid", account.mid},
                                        {"gid", row.texts[0]},
                                        {"best_score", row.texts[2]},
                                        {"star_point", row.texts[3]},
                                        {"wdate", DateText(row.integers[4])},
                                        {"try_count", row.texts[5]}});
    }
    return Collection(std::move(history));
}

Json ItemHistory(World& world, const Account& account) {
    Json history;
    // Rows are not filtered by count, so an item that has a row with a count of 0 is still listed.
    for (const Row& row :
         world.database.Rows("SELECT iid, count FROM item WHERE mid = ? ORDER BY iid", {account.mid})) {
        history[row.texts[0]] = Record({{"iid", row.texts[0]},
                                        {"left_count", row.texts[1]},
                                        {"expire_date", DateText(kNever)},
                                        {"expire_time", kNever}});
    }
    return Collection(std::move(history));
}

Json GateHistory(World& world, const Account& account) {
    Json history;
    for (const Row& row : world.database.Rows(
             "SELECT tid, rowid, opened FROM gate WHERE mid = ? ORDER BY tid", {account.mid})) {
        // The key and target_box are both the gate's tid, while hid is the number of the row.
        history[row.texts[0]] = Record({{"hid", row.texts[1]},
                                        {"mid", account.mid},
                                        {"target_box", row.texts[0]},
                                        {"wdate", DateText(row.integers[2])}});
    }
    return Collection(std::move(history));
}

Json KeySenders(World& world, const Account& account) {
    Json senders;
    for (const Row& row : world.database.Rows(
             "SELECT stage, sender FROM stage_key WHERE mid = ? ORDER BY stage, rowid", {account.mid})) {
        // The first sender of a stage creates its array and later ones are appended in row order.
        // Rows (1, a), (1, b) and (2, c) give a and b under "1" and c under "2".
        senders[row.texts[0]].push_back(row.texts[1]);
    }
    return Collection(std::move(senders));
}

}  // namespace glacet::standin::backend
