/// The player, the friends, the gates and the messages as the first design held them, read from tables of
/// texts. A number that is missing or is none reads as 0.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glacet {

using TextFields = std::map<std::string, std::string, std::less<>>;

/// What these models know of a person on Facebook.
struct FacebookProfile {
    // `ProfileOf` fills these three by position; a field put between them would shift the values.
    std::string fb_fname;
    std::string fb_name;
    std::string fb_imgsrc;

    [[nodiscard]] const std::string& getImg() const { return fb_imgsrc; }
};

// The numbers have no default values, so a field added here must also be set in the constructor.
struct FriendModel : FacebookProfile {
    FriendModel(const TextFields& fields, int rank);

    std::string uid;
    int game_level;
    int star_point;
    std::string wdate;
    int coin;
    int life;
    int fb_credit;
    int neighbor_count;
    std::string life_reward_date;
    int sendable;
    int waiting;
    // Comes from the constructor's `rank` argument and not from the table.
    int friendRanking;
    // Must stay declared below `game_level`: members are initialised in the order of declaration,
    // and this one is computed from that one.
    int level_zone;
};

// Has to remain an aggregate, since `GateModel::insetSender` builds it from a braced profile and
// uid.
struct KeySenderModel : FacebookProfile {
    std::string uid;
};

struct StarKeyModel {
    int kid = 0;
    int tid = 0;
    int star_requirement = 0;
    int type = 0;
    int amount = 0;
    int level_zone = 0;
    int map_x = 0;
    int map_y = 0;
    bool opened = false;
};

struct GateModel {
    explicit GateModel(const TextFields& fields);

    /// Adds a nameless sender, unless the gate has all the keys that it asks for.
    void insetSender();

    int tid;
    int box_type;
    int star_requirement;
    int level_requirement;
    int key_requirement;
    int key_price;
    // Read from the table as it is, unlike the zones of friends and of the player, which are
    // computed from a level.
    int level_zone;
    int map_x;
    int map_y;
    int reward_coins;
    int reward_heart;
    int reward1_type;
    int reward1_param;
    int reward2_type;
    int reward2_param;
    bool opened;
    // `insetSender` stops at `key_requirement` entries; code that pushes here directly is not held
    // to that limit.
    std::vector<KeySenderModel> senders;
    std::vector<StarKeyModel> starkeys;
};

// The sender's id is the model's own `uid` here, while MessageCenterItemModel keeps it in
// `senduid` beside the receiver's. Both getters return references, which are valid only as long as
// the model is.
struct HelpFriendModel : FacebookProfile {
    [[nodiscard]] const std::string& getSendUID() const { return uid; }

    std::string uid;
};

struct MessageCenterItemModel : FacebookProfile {
    [[nodiscard]] const std::string& getSendUID() const { return senduid; }
    [[nodiscard]] const std::string& getType() const { return type; }

    std::string senduid;
    std::string recvuid;
    int Checked = 0;
    std::string type;
    std::string target_box;
    // Optional because FriendModel has no default constructor; it is empty until someone assigns
    // it, so test it before use.
    std::optional<FriendModel> fModel;
};

struct MyInfoModel : FacebookProfile {
    explicit MyInfoModel(const TextFields& fields);

    /// Reads again what changes with play.
    void updateModel(const TextFields& fields);

    std::string mid;
    std::string uid;
    std::string wdate;
    int total_spend;
    int total_play;
    int neighbor_count;
    std::string life_reward_date;
    int sound_stat;
    int bonus_check;
    int bonus_days;
    int new_member;
    std::string bonus_item;
    int mobile_event;
    int mobile_reward;
    int daily_spin;
    int is_eu;
    int gdpr_status;
    int fl_gdpr_status;

    // From here on the fields are those that `updateModel` writes. The constructor's own list
    // leaves them out, so the zeros hold until it calls that method.
    int game_level = 0;
    // Counted in zones of fifteen levels, so it cannot be compared with a friend's `level_zone`,
    // which counts in tens.
    int level_zone = 0;
    int star_point = 0;
    int coin = 0;
    int life = 0;
    int max_life = 0;
    int fb_credit = 0;
    int life_process_time = 0;
    int bonus_reward = 0;
};

struct PushPopupModel : FacebookProfile {
    // Answers with `target_box`; `popup_type` has to be read directly.
    [[nodiscard]] const std::string& getType() const { return target_box; }

    int idx = 0;
    std::string popup_type;
    std::string hid;
    std::string senduid;
    std::string recvuid;
    std::string target_box;
    std::string wdate;
    std::string wdate_key;
    std::string reward;
    int Checked = 0;
};

struct RankModel : FacebookProfile {
    explicit RankModel(const TextFields& fields);

    std::string hid;
    std::string uid;
    int gid;
    int best_score;
    int star_point;
    std::string wdate;
    std::string try_count;
    int rank;
    // Starts equal to `star_point`, and must stay declared below it because it is initialised from
    // that member.
    int oldStar;
    bool isDummy = false;
};

}  // namespace glacet
