/// How the SDK tells a web request that worked.
#pragma once

#include "platform/net/HttpRequest.h"

namespace glacet::WebRequestUtil {

inline bool IsWebRequestSuccess(const HttpResponse& response) {
    return response.IsSuccess();
}

}  // namespace glacet::WebRequestUtil
