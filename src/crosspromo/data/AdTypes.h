/// The formats and media of a house advertisement, and what can go wrong with one.
#pragma once

#include <string>
#include <string_view>

#include "platform/reactive/Event.h"

namespace glacet::Ombrix::CrossPromotion::inline Data {

enum class AdType { None, Banner, Interstitial, Reward };

enum class AdResourceType { None, Image, Video };

enum class AdErrorType {
    NetworkError,
    NetworkResultEmpty,
    NetworkResultException,
    NoAdData,
    NoAdResource,
    NotSupportResource,
    ResourceNotPrepared,
    TimeOutVideoPrepare,
};

struct AdError {
    AdErrorType ErrorType = AdErrorType::NetworkError;
    std::string Message;
};

using ErrorCallback = Action<const AdError&>;

std::string_view NameOf(AdType type);
std::string_view NameOf(AdErrorType type);

}  // namespace glacet::Ombrix::CrossPromotion::inline Data
