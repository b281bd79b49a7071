/// Single HTTP exchanges of the SDK. Each is logged with its key masked, and ends in one of the two
/// callbacks. A time-out is in seconds.
#pragma once

#include <filesystem>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/reactive/Event.h"

namespace glacet::Ombrix::CrossPromotion::inline Network {
namespace ServerNetwork {

/// Called with the text of the reply.
using OnSuccess = Action<const std::string&>;
/// Called with what went wrong, and the text of the reply if there was one.
using OnError = Action<const std::string&, const std::string&>;

void GetRequest(const std::string& url, const FormFields& parameters, int timeOut, OnSuccess onSuccess,
                OnError onError);
/// The reply goes into `file`. Success is that of the exchange: a reply that could not be stored leaves no
/// file.
void GetRequest(const std::string& url, const FormFields& parameters, int timeOut, std::filesystem::path file,
                OnSuccess onSuccess, OnError onError);
/// The parameters travel as a JSON object.
void PutRequest(const std::string& url, const FormFields& parameters, int timeOut, OnSuccess onSuccess,
                OnError onError);
/// The parameters travel as a form.
void PostRequest(const std::string& url, const FormFields& parameters, int timeOut, OnSuccess onSuccess,
                 OnError onError);

void SendWebRequest(HttpRequest request, OnSuccess onSuccess, OnError onError);

}  // namespace ServerNetwork

}  // namespace glacet::Ombrix::CrossPromotion::inline Network
