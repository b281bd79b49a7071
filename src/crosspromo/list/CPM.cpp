#include "crosspromo/list/CPM.h"

#include <algorithm>

#include "platform/net/HttpClient.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonMap.h"
#include "platform/storage/KeyValueStore.h"

namespace glacet::OmbrixSDK::CPM {
namespace {

/// This server reads its form from the body of a GET.
HttpRequest FormRequest(std::string url, std::initializer_list<std::pair<const char*, CPM::Field>> fields) {
    FormFields form;
    for (const auto& [name, value] : fields) {
        if (value) {
            form.emplace_back(name, *value);
        } else {
            LogWarning("{} value is null", name);
        }
    }
    return HttpRequest::Form(HttpMethod::Get, std::move(url), form);
}

using Downloads = std::map<CPM::Field, std::string>;
using Textures = std::map<CPM::Field, std::shared_ptr<Texture>>;

/// A picture that has come again, but has not been decoded yet, counts once.
std::size_t CountStored(const Downloads& arrivals, const Textures& textures) {
    std::size_t count = arrivals.size();
    for (const auto& entry : textures) count += arrivals.contains(entry.first) ? 0 : 1;
    return count;
}

/// A picture that cannot be decoded leaves the one before it in place.
void Decode(Downloads& arrivals, Textures& textures) {
    for (const auto& [id, bytes] : arrivals) {
        if (auto picture = Texture::Decode(bytes)) textures[id] = std::move(picture);
    }
    arrivals.clear();
}

}  // namespace

void CPM::RequestCpInfo() {
    if (!_setting) return;
    HttpRequest request =
        FormRequest(_setting->GetBannerUrl(), {{"from", _setting->GetGameCode()},
                                               {"display", "all"},
                                               {"platform", NameOf(_setting->GetBuildType())},
                                               {"data", NameOf(_setting->GetDataType())}});
    HttpClient::Current().Send(this, std::move(request),
                               [this](const HttpResponse& reply) { OnListReply(reply); });
}

void CPM::OnListReply(const HttpResponse& response) {
    if (!response.IsSuccess()) return LogInfo("error");
    LogInfo("Res: {}", response.body);

    const std::optional<Json> json = ParseJson(response.body);
    if (json && json->is_null()) return _cpInfos.reset();
    auto entries = json && json->is_array() ? TryMap<std::vector<CP_Info>>(*json) : std::nullopt;
    if (!entries) return;

    _cpInfos = std::move(entries);
    for (const CP_Info& entry : *_cpInfos) {
        RequestIconTex(entry.IconUrl, entry.Id);
        RequestImageTex(entry.ImageUrl, entry.Id);
        SendLod_FirstRun(entry.Id, entry.DestinationApp);
    }
}

void CPM::RequestIconTex(const std::string& url, const Field& id) {
    HttpClient::Current().Send(this, HttpRequest::Get(url), [this, id](const HttpResponse& response) {
        if (!response.IsSuccess()) return;
        _iconArrivals[id] = response.body;
    });
}

void CPM::RequestImageTex(const std::string& url, const Field& id) {
    HttpClient::Current().Send(this, HttpRequest::Get(url), [this, id](const HttpResponse& response) {
        if (!response.IsSuccess()) return;
        _imageArrivals[id] = response.body;
        LogInfo("ImageCnt: {}", CountStored(_imageArrivals, _imageTex_Dic));
    });
}

void CPM::DecodeArrivals() {
    Decode(_iconArrivals, _iconTex_Dic);
    Decode(_imageArrivals, _imageTex_Dic);
}

void CPM::Register(int idx, AbCpmIcon* abCpmIcon) {
    const auto earlier =
        std::ranges::find_if(_cpIcon_Dic, [idx](const auto& view) { return view.first == idx; });
    if (earlier == _cpIcon_Dic.end()) {
        _cpIcon_Dic.emplace_back(idx, abCpmIcon);
    } else {
        earlier->second = abCpmIcon;
    }
}

void CPM::ShowCp() {
    DecodeArrivals();
    for (const auto& [idx, view] : _cpIcon_Dic) {
        if (!view) continue;
        const CP_Info* entry = ShowableEntry(view->CpIdx);
        view->SetActive(entry != nullptr);
        if (entry) view->SetUp(_iconTex_Dic.at(entry->Id), _imageTex_Dic.at(entry->Id), *entry);
    }
}

const CP_Info* CPM::ShowableEntry(int index) const {
    if (!_cpInfos || index < 0 || index >= std::ssize(*_cpInfos)) return nullptr;
    const CP_Info& entry = (*_cpInfos)[index];
    return _iconTex_Dic.contains(entry.Id) && _imageTex_Dic.contains(entry.Id) ? &entry : nullptr;
}

void CPM::SendLod_FirstRun(const Field& bannerID, const Field& targetCode) {
    const std::string key = "SendLod_FirstRun_" + bannerID.value_or("");
    if (Preferences().GetInt(key) != 0) return;
    LogInfo("SendLod_FirstRun (), BannerID: {}", bannerID.value_or(""));
    Preferences().SetInt(key, 1);
    SendLog(bannerID, targetCode, LogActionType::install);
}

void CPM::SendLod_Hit(const Field& bannerID, const Field& targetCode) const {
    SendLog(bannerID, targetCode, LogActionType::hit);
}

void CPM::SendLog_View(const Field& bannerID, const Field& targetCode) const {
    SendLog(bannerID, targetCode, LogActionType::impression);
}

void CPM::SendLog(const Field& bannerID, const Field& targetCode, LogActionType logType) const {
    if (!_setting) return;
    HttpClient::Current().Send(
        FormRequest(_setting->GetLogUrl(), {{"id", bannerID},
                                            {"origin", _setting->GetGameCode()},
                                            {"target", targetCode},
                                            {"platform", NameOf(_setting->GetBuildType())},
                                            {"action", NameOf(logType)},
                                            {"action_source", ""},
                                            {"device_key", _setting->GetDeviceKey()}}));
}

}  // namespace glacet::OmbrixSDK::CPM
