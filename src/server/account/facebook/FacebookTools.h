/// What the screens ask of Facebook directly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Observable.h"
#include "server/records/PlayerRecords.h"

namespace glacet {

class Texture;

namespace FacebookTools {

/// `targetID` is ids joined by ","; without any the player picks. The stream gives the SDK's raw result, also
/// that of a cancellation, and completes.
std::shared_ptr<Observable<std::string>> AppRequest(std::string_view targetID, std::string messageText,
                                                    std::string titleText,
                                                    std::vector<std::string> filters = {});

/// Puts the user's picture into `dic` under `uid` once it has arrived. `dic` lives as long as `owner`.
void GetProfileDic(const Lifetime& owner, const std::string& uid, IdTable<std::shared_ptr<Texture>>& dic);

}  // namespace FacebookTools
}  // namespace glacet
