/*
 * Posts forms and publishes each outcome, failed ones included, together with the request that
 * caused it.
 */
#include "server/legacy/RxHTTP.h"

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace glacet {

Observable<RxHTTP::Exchange>& RxHTTP::Send(const std::string& url, const FormFields& fields) {
    LogInfo("Send: {}", url);
    const HttpRequest request = HttpRequest::Form(HttpMethod::Post, url, fields);
    HttpClient::Current().Send(this, request, [this, request](const HttpResponse& response) {
        LogInfo("OnFinishRequest / Url: {}", request.url);
        // Numbers follow the order of the answers, starting at 1: if the second request is
        // answered first, it gets 1.
        _exchanges.OnNext({request, response, _index++});
    });
    return _exchanges;
}

}  // namespace glacet
