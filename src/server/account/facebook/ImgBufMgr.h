/// Fetches profile pictures, each through a file in the data folder that is named after its user. Every call
/// downloads.
#pragma once

#include <memory>
#include <string>

#include "framework/app/MonoSingleton.h"

namespace glacet {

class Texture;

class ImgBufMgr final : public MonoSingleton<ImgBufMgr> {
public:
    /// Gets the picture (null if it is unreadable), and the index and checksum that it was asked with. After
    /// a failed download it is not called.
    using ResponseImgDelegate = Action<const std::shared_ptr<Texture>&, int, const std::string&>;

    void GetFBImg(const std::string& uid, ResponseImgDelegate callback);
    /// A `uid` that is no plain file name, or holds a dot, gets no download.
    void GetImg(std::string imgUrl, const std::string& uid, ResponseImgDelegate callback, int index,
                std::string imgCRC);

    /// It holds the access token: keep it out of the log.
    static std::string GetFbURL(const std::string& uid);
};

}  // namespace glacet
