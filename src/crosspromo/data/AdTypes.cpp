/*
 * Gives each format and error its name as text, through switches without a default, so that a
 * compiler which checks them can point out a new enumerator left without a name.
 */
#include "crosspromo/data/AdTypes.h"

namespace glacet::Ombrix::CrossPromotion::inline Data {

// The views point to literals, so they stay valid for the whole run.
std::string_view NameOf(AdType type) {
    switch (type) {
        case AdType::None: return "None";
        case AdType::Banner: return "Banner";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Reward: return "Reward";
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 7.
    return "Unknown";
}

std::string_view NameOf(AdErrorType type) {
    switch (type) {
        case AdErrorType::NetworkError: return "NetworkError";
        case AdErrorType::NetworkResultEmpty: return "NetworkResultEmpty";
        case AdErrorType::NetworkResultException: return "NetworkResultException";
        case AdErrorType::NoAdData: return "NoAdData";
        case AdErrorType::NoAdResource: return "NoAdResource";
        case AdErrorType::NotSupportResource: return "NotSupportResource";
        case AdErrorType::ResourceNotPrepared: return "ResourceNotPrepared";
        case AdErrorType::TimeOutVideoPrepare: return "TimeOutVideoPrepare";
    }
    return "Unknown";
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Data
