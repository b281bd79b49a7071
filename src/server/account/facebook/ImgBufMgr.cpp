/*
 * Downloads a user's picture to a file and hands the loaded texture to a callback. `GetFBImg`
 * builds the Graph address and passes it to `GetImg`, which takes an address from elsewhere just
 * as well. The index and checksum travel through untouched, so that a caller can match an answer
 * to its question.
 */
#include "server/account/facebook/ImgBufMgr.h"

#include "platform/net/HttpClient.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "server/account/facebook/FacebookManager.h"

namespace glacet {

void ImgBufMgr::GetFBImg(const std::string& uid, ResponseImgDelegate callback) {
    // The callback of a Facebook picture gets this index and an empty checksum back.
    constexpr int kNoIndex = -1;
    GetImg(GetFbURL(uid), uid, std::move(callback), kNoIndex, {});
}

void ImgBufMgr::GetImg(std::string imgUrl, const std::string& uid, ResponseImgDelegate callback, int index,
                       std::string imgCRC) {
    // The app's own files lie in the same folder, and each of them has a dot in its name.
    if (!Files::IsPlainName(uid) || uid.find('.') != std::string::npos) return;
    // `uid` becomes a file name here, so the check above has to come first.
    const std::filesystem::path localPath = Files::DataDir() / uid;
    HttpClient::Current().Send(this, HttpRequest::Download(std::move(imgUrl), localPath),
                               [localPath, index, callback = std::move(callback),
                                crc = std::move(imgCRC)](const HttpResponse& response) {
                                   // Without a callback the download still runs, and its result is
                                   // not loaded.
                                   if (response.IsSuccess() && callback)
                                       callback(Texture::Load(localPath), index, crc);
                               });
}

// For the user "42" the path is "/v8.0/42/picture?width=50&height=50"; `ver_fb` brings both
// slashes around the version. While nobody is logged in the address goes without a token.
std::string ImgBufMgr::GetFbURL(const std::string& uid) {
    const std::string url =
        JoinUrl(Settings::Current().String("graph_url"),
                fmt::format("{}{}/picture?width=50&height=50", FacebookManager::ver_fb, PercentEncode(uid)));
    const std::string token = FacebookManager::Instance()->AccessToken();
    return token.empty() ? url : WithQuery(url, {{"access_token", token}});
}

}  // namespace glacet
