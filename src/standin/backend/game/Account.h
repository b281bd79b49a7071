/// One player's account for the length of a request. `Save` writes the fields back; the operations on
/// items, results, keys and gates write at once. A rule that is broken throws a `Refusal`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standin/backend/Backend.h"
#include "standin/backend/store/World.h"

namespace glacet::standin::backend {

constexpr std::int64_t kLevelsPerStage = 15;
constexpr std::int64_t kKeysPerGate = 3;
constexpr std::int64_t kMostStars = 3;

/// A gate has the number of the stage that it leads into, and takes the keys of the stage before.
constexpr std::int64_t StageOf(std::int64_t level) {
    return (level + kLevelsPerStage - 1) / kLevelsPerStage;
}

/// Who is named as the sender of a key that no friend sent.
namespace key_sender {
constexpr std::string_view kStars = "-1";
constexpr std::string_view kBought = "-2";
constexpr std::string_view kWaiting = "-3";
}  // namespace key_sender

std::string_view ProviderName(Provider provider);
std::optional<Provider> ParseProvider(std::string_view name);

class Account {
public:
    static std::optional<Account> Find(World& world, std::int64_t mid);
    static std::optional<Account> Find(World& world, Provider provider, std::string_view identifier);
    /// A new account with what the options give a beginner.
    static Account Create(World& world, Provider provider, std::string_view identifier);
    /// Deletes the accounts whose waiting period has run out, with all that they hold.
    static void DeleteExpired(World& world);
    void Save() const;

    void PayCoins(std::int64_t price);
    void PayGems(std::int64_t price);
    void AddItem(std::int64_t iid, std::int64_t count);
    /// Returns how many are left.
    std::int64_t TakeItem(std::int64_t iid);

    /// The level that the player is shown on: whoever has won the last one stays there.
    std::int64_t ShownLevel() const;
    std::int64_t Stars(std::int64_t firstLevel, std::int64_t lastLevel) const;
    void RecordLoss(std::int64_t gid);
    /// Keeps the best result, moves the player on, and hands out the keys that the stage's stars have earned.
    void RecordWin(std::int64_t gid, std::int64_t score, std::int64_t stars);
    void Apply(const Progress& progress);

    std::int64_t KeyCount(std::int64_t stage) const;
    std::int64_t KeysFrom(std::int64_t stage, std::string_view sender) const;
    /// Does nothing once the stage has all its keys.
    void AddKey(std::int64_t stage, std::string_view sender);
    bool IsGateOpen(std::int64_t gate) const;
    std::int64_t FirstShutGate() const;
    /// Opens it at no charge, making up the keys that are missing.
    void OpenGate(std::int64_t gate);
    /// Opens every gate that the player has played beyond.
    void OpenGatesBehind();

    /// Apple's token comes with a sign-in only, so the devices that have shown one are remembered.
    void Trust(std::string_view device);
    bool Trusts(std::string_view device) const;

    std::int64_t mid = 0;
    Provider provider = Provider::Device;
    std::string identifier;
    std::int64_t created = 0;
    std::int64_t deleteAt = 0;  ///< 0 unless a deletion is pending.
    std::int64_t level = 1;     ///< The first level that is not won yet.
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t payments = 0;
    std::int64_t plays = 0;
    std::int64_t playing = 0;       ///< The level that was started and has not ended, or 0.
    std::int64_t freeBoosters = 0;  ///< Earned by ads for the level being played.
    std::int64_t spareKeys = 0;     ///< Bought, and not yet put into a gate.
    std::int64_t keyWaitStart = 0;
    std::int64_t legacyUploaded = 0;

private:
    explicit Account(World& world) : _world(&world) {}
    Database& Store() const { return _world->database; }
    void RecordTry(std::int64_t gid, std::int64_t score, std::int64_t stars);

    World* _world;
};

}  // namespace glacet::standin::backend
