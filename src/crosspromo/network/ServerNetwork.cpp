#include "crosspromo/network/ServerNetwork.h"

#include "crosspromo/utils/CrossPromotionLog.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Json.h"

namespace glacet::Ombrix::CrossPromotion::inline Network {
namespace {

FormFields Masked(FormFields parameters) {
    for (auto& [name, value] : parameters) {
        if (name == "key") value = MaskKey(value);
    }
    return parameters;
}

/// Undoes what encoding does to the asterisks of a masked key.
std::string Legible(std::string_view encoded) {
    return ReplaceAll(encoded, PercentEncode("*"), "*");
}

std::string AsJson(const FormFields& parameters) {
    Json object = Json::object();
    for (const auto& [name, value] : parameters) object[name] = value;
    return DumpJson(object);
}

HttpRequest Within(int timeOut, HttpRequest request) {
    request.timeOut = timeOut;
    return request;
}

}  // namespace

void ServerNetwork::GetRequest(const std::string& url, const FormFields& parameters, int timeOut,
                               OnSuccess onSuccess, OnError onError) {
    GetRequest(url, parameters, timeOut, {}, std::move(onSuccess), std::move(onError));
}

void ServerNetwork::GetRequest(const std::string& url, const FormFields& parameters, int timeOut,
                               std::filesystem::path file, OnSuccess onSuccess, OnError onError) {
    CrossPromotionLog::DebugInfo("[OCrossPromotion.GetRequest] Get URl: {}",
                                 Legible(WithQuery(url, Masked(parameters))));
    const std::string address = WithQuery(url, parameters);
    HttpRequest request =
        file.empty() ? HttpRequest::Get(address) : HttpRequest::Download(address, std::move(file));
    SendWebRequest(Within(timeOut, std::move(request)), std::move(onSuccess), std::move(onError));
}

void ServerNetwork::PutRequest(const std::string& url, const FormFields& parameters, int timeOut,
                               OnSuccess onSuccess, OnError onError) {
    CrossPromotionLog::DebugInfo("[OCrossPromotion.PutRequest] Put URl: {} / Data: {}", url,
                                 AsJson(Masked(parameters)));
    SendWebRequest(Within(timeOut, HttpRequest::WithJson(HttpMethod::Put, url, AsJson(parameters))),
                   std::move(onSuccess), std::move(onError));
}

void ServerNetwork::PostRequest(const std::string& url, const FormFields& parameters, int timeOut,
                                OnSuccess onSuccess, OnError onError) {
    CrossPromotionLog::DebugInfo("[OCrossPromotion.PostRequest] Post URl: {} / Data: {}", url,
                                 Legible(EncodeForm(Masked(parameters))));
    SendWebRequest(Within(timeOut, HttpRequest::Form(HttpMethod::Post, url, parameters)),
                   std::move(onSuccess), std::move(onError));
}

void ServerNetwork::SendWebRequest(HttpRequest request, OnSuccess onSuccess, OnError onError) {
    const bool isDownload = !request.downloadFile.empty();
    auto complete = [isDownload, onSuccess = std::move(onSuccess),
                     onError = std::move(onError)](const HttpResponse& response) {
        const bool isNotStored = isDownload && response.result == HttpResult::DataProcessingError;
        if (response.IsSuccess() || isNotStored) {
            onSuccess(response.body);
        } else {
            onError(response.error, response.body);
        }
    };
    HttpClient::Current().Send(Runtime::Current(), std::move(request), std::move(complete));
}

}  // namespace glacet::Ombrix::CrossPromotion::inline Network
