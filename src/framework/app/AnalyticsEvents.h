/// What the game tells the analytics bridge, through the event bus. `Progress` is the share of the level's
/// goals that has been met.
#pragma once

#include <string>

namespace glacet {

struct Product;

struct SessionStart {};

struct OutOfMovesEvent {
    int Level = 0;
    float Progress = 0;
};

struct LevelQuitEvent {
    int Level = 0;
    float Progress = 0;
};

struct PurchaseInitiatedEvent {
    const Product& ProductParam;
};

struct IngameBoosterUsedEvent {
    int Level = 0;
    float Progress = 0;
    int LeftMoves = 0;
    std::string ItemID;
};

struct InterstitialAdsImpressionEvent {
    std::string SourceCategory;
};

struct RewardAdsImpressionEvent {
    static constexpr int kNoLevel = -1;

    std::string Purpose;
    int Level = kNoLevel;
};

struct RewardAdsCanceledEvent {
    std::string Purpose;
};

struct RewardAdsFinishedEvent {
    std::string Purpose;
};

struct CrossPromoImpressionEvent {
    std::string Destination;
};

struct CrossPromoLandedEvent {
    std::string Destination;
};

struct DailySpinEvent {
    std::string Source;
};

}  // namespace glacet
