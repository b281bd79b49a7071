/*
 * Sends app requests and fetches profile pictures through the social SDK, turning its callbacks
 * into a stream or a filled table. A picture takes two steps: a Graph query gives JSON with the
 * picture's address, then an HTTP request gets the bytes, which are decoded and stored. Both steps
 * carry the caller's `owner`, because the last one writes into a table held by reference.
 */
#include "server/account/facebook/FacebookTools.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/inject/Container.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Texture.h"
#include "platform/services/SocialSdk.h"
#include "server/account/facebook/FacebookRecords.h"

namespace glacet::FacebookTools {

std::shared_ptr<Observable<std::string>> AppRequest(std::string_view targetID, std::string messageText,
                                                    std::string titleText, std::vector<std::string> filters) {
    SocialAppRequest request{std::move(titleText), std::move(messageText), Split(targetID, ','),
                             std::move(filters)};
    // Drops empty pieces, so "12,,34" leaves "12" and "34", and an empty `targetID` leaves an
    // empty list.
    std::erase(request.recipients, "");

    auto results = std::make_shared<Subject<std::string>>();
    // Holds the stream by shared pointer, so it is still there for the SDK's answer if the caller
    // has let go of it.
    const auto pass = [results](const SocialResult& result) {
        results->OnNext(result.rawResult);
        results->OnCompleted();
    };
    Inject<ISocialSdk>().AppRequest(std::move(request), {Runtime::Current(), pass});
    return results;
}

void GetProfileDic(const Lifetime& owner, const std::string& uid, IdTable<std::shared_ptr<Texture>>& dic) {
    // `uid` is copied but `dic` is a reference. A failed download or an undecodable image leaves
    // the table as it was.
    const auto store = [uid, &dic](const HttpResponse& response) {
        if (auto picture = response.IsSuccess() ? Texture::Decode(response.body) : nullptr)
            dic[uid] = picture;
    };
    const auto download = [owner, store](const SocialResult& result) {
        if (!result.error.empty() || result.cancelled) return;
        if (const auto picture = TryMapText<FB_Friends_Pictrue>(result.rawResult)) {
            HttpClient::Current().Send(owner, HttpRequest::Get(picture->data.url), store);
        }
    };
    // With `redirect=false` Graph answers with JSON instead of redirecting to the image, which is
    // what `download` parses.
    Inject<ISocialSdk>().GraphGet('/' + PercentEncode(uid) + "/picture?redirect=false", {owner, download});
}

}  // namespace glacet::FacebookTools
