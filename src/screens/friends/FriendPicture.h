/// The friends' portraits that were fetched with the login.
#pragma once

#include <memory>
#include <string>

#include "framework/app/CoreServices.h"
#include "server/player/DataMgr.h"

namespace glacet {

/// Null if there is none, or none yet.
inline std::shared_ptr<Texture> FriendPicture(const std::string& uid) {
    const auto& pictures = CoreServices::Data()->FriendTextureDic;
    const auto picture = pictures.find(uid);
    return picture == pictures.end() ? nullptr : picture->second;
}

}  // namespace glacet
