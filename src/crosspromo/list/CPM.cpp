/*
 * Fetches the list of promoted apps, downloads two pictures for each entry and hands them to the
 * registered icon views. A picture moves through three maps keyed by entry id: its bytes arrive,
 * are decoded in the background, and end as a texture. DecodeArrivals starts the second step, and
 * ShowCp finishes whatever is left for the entries it shows. Init must come first, since both the
 * list request and the log records need the setting. Each new list prunes all three maps, and late
 * replies are checked against it.
 */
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
        // A field without a value is left out of the form, while an empty string is sent, as
        // SendLog does with "action_source".
        if (value) {
            form.emplace_back(name, *value);
        } else {
            LogWarning("{} value is null", name);
        }
    }
    return HttpRequest::Form(HttpMethod::Get, std::move(url), form);
}

using Downloads = std::map<CPM::Field, std::string>;
using Decodings = std::map<CPM::Field, PictureDecoding>;
using Textures = std::map<CPM::Field, std::shared_ptr<Texture>>;

// The id follows directly: id "17" has its flag under "SendLod_FirstRun_17".
constexpr std::string_view kInstallFlagPrefix = "SendLod_FirstRun_";
/// The ids whose install flags are set, oldest first. It lacks the flags' last "_", so no id can name it.
constexpr std::string_view kFlaggedIdsKey = "SendLod_FirstRun";

/// A picture that has come again, but has not been decoded yet, counts once.
std::size_t CountStored(const Downloads& arrivals, const Decodings& decodings, const Textures& textures) {
    // Counts the distinct ids across the three maps. With arrivals {1, 2}, decodings {2, 3} and
    // textures {1, 4} it gives 2 + 1 + 1 = 4.
    std::size_t count = arrivals.size();
    for (const auto& entry : decodings) count += arrivals.contains(entry.first) ? 0 : 1;
    for (const auto& entry : textures) {
        count += arrivals.contains(entry.first) || decodings.contains(entry.first) ? 0 : 1;
    }
    return count;
}

/// A picture that cannot be decoded leaves the one before it in place. One that has arrived since a
/// decoding began is the newer.
void Decode(Downloads& arrivals, Decodings& decodings, Textures& textures, const CPM::Field& id) {
    // The decoding is taken before the arrival, so that the newer picture is written last and
    // wins.
    if (const auto decoding = decodings.find(id); decoding != decodings.end()) {
        if (auto picture = decoding->second.Get()) textures[id] = std::move(picture);
        decodings.erase(decoding);
    }
    const auto arrival = arrivals.find(id);
    if (arrival == arrivals.end()) return;
    if (auto picture = Texture::Decode(arrival->second)) textures[id] = std::move(picture);
    arrivals.erase(arrival);
}

// A decoding already held for the same id is replaced by the newer one. The bytes are moved out,
// so the arrivals must be cleared, or Decode would later read emptied strings.
void BeginDecoding(Downloads& arrivals, Decodings& decodings) {
    for (auto& [id, bytes] : arrivals)
        decodings.insert_or_assign(id, PictureDecoding::OfBytes(std::move(bytes)));
    arrivals.clear();
}

template <class Map, class Predicate>
void KeepOnly(Map& byId, const Predicate& isKept) {
    std::erase_if(byId, [&](const auto& entry) { return !isKept(entry.first); });
}

/// Sets the flag, and lets go of those of the ids flagged longest ago.
void FlagInstalled(const std::string& id) {
    Preferences().SetInt(std::string(kInstallFlagPrefix) + id, 1);
    // A list that is absent, unreadable or not an array starts again as an empty one.
    Json ids = ParseJson(Preferences().GetString(kFlaggedIdsKey)).value_or(Json());
    if (!ids.is_array()) ids = Json::array();
    ids.push_back(id);
    // Taking the minimum first keeps the unsigned subtraction from wrapping: 10 ids give 10 - 10 =
    // 0, and 4097 give 4097 - 4096 = 1, so the oldest flag goes.
    const std::size_t surplus = ids.size() - std::min(ids.size(), CPM::kMostInstallFlags);
    for (std::size_t index = 0; index < surplus; ++index) {
        if (ids[index].is_string())
            Preferences().Delete(std::string(kInstallFlagPrefix) + ids[index].get<std::string>());
    }
    ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(surplus));
    Preferences().SetString(kFlaggedIdsKey, DumpJson(ids));
}

}  // namespace

void CPM::RequestCpInfo() {
    if (!_setting) return;
    HttpRequest request =
        FormRequest(_setting->GetBannerUrl(), {{"from", _setting->GetGameCode()},
                                               {"display", "all"},
                                               {"platform", NameOf(_setting->GetBuildType())},
                                               {"data", NameOf(_setting->GetDataType())}});
    request.sizeLimit = kMostListBytes;
    HttpClient::Current().Send(this, std::move(request),
                               [this](const HttpResponse& reply) { OnListReply(reply); });
}

void CPM::OnListReply(const HttpResponse& response) {
    if (!response.IsSuccess()) return LogInfo("error");
    LogInfo("Res: {}", response.body);

    const std::optional<Json> json = ParseJson(response.body);
    // A body of JSON null drops the list, whereas anything else that is not an array leaves it as
    // it was.
    if (json && json->is_null()) return _cpInfos.reset();
    if (!json || !json->is_array()) return;
    // The list is cut before it is mapped, so a reply of six entries is read as four, and a
    // malformed fifth cannot spoil the rest.
    const auto shown = json->begin() + static_cast<std::ptrdiff_t>(std::min(json->size(), kMostEntries));
    auto entries = TryMap<std::vector<CP_Info>>(Json(json->begin(), shown));
    if (!entries) return;

    TakeList(std::move(*entries));
    for (const CP_Info& entry : *_cpInfos) {
        // The entry keeps its place in the list, so the indices of the others hold. Without
        // pictures its view stays hidden.
        if (entry.Id && entry.Id->size() > kLongestId) continue;
        RequestIconTex(entry.IconUrl, entry.Id);
        RequestImageTex(entry.ImageUrl, entry.Id);
        SendLod_FirstRun(entry.Id, entry.DestinationApp);
    }
}

// The list is replaced first because IsListed reads it. Pictures of entries that remain are kept,
// and can be shown until their new downloads arrive.
void CPM::TakeList(std::vector<CP_Info> entries) {
    _cpInfos = std::move(entries);
    _waitingPictures.clear();
    const auto isListed = [this](const Field& id) { return IsListed(id); };
    KeepOnly(_iconArrivals, isListed);
    KeepOnly(_imageArrivals, isListed);
    KeepOnly(_iconDecodings, isListed);
    KeepOnly(_imageDecodings, isListed);
    KeepOnly(_iconTex_Dic, isListed);
    KeepOnly(_imageTex_Dic, isListed);
}

// Ids are compared as optionals, so a missing id matches an entry that has none.
bool CPM::IsListed(const Field& id) const {
    return _cpInfos && std::ranges::find(*_cpInfos, id, &CP_Info::Id) != _cpInfos->end();
}

void CPM::RequestIconTex(const std::string& url, const Field& id) {
    _waitingPictures.push_back({url, id, &_iconArrivals});
    SendWaitingPictures();
}

void CPM::RequestImageTex(const std::string& url, const Field& id) {
    _waitingPictures.push_back({url, id, &_imageArrivals});
    SendWaitingPictures();
}

// Four entries queue eight pictures: two are sent at once, and each reply makes room for the next.
void CPM::SendWaitingPictures() {
    for (; _picturesUnderWay < kPicturesAtOnce && !_waitingPictures.empty(); ++_picturesUnderWay) {
        PictureRequest picture = std::move(_waitingPictures.front());
        _waitingPictures.pop_front();
        HttpRequest request = HttpRequest::Get(picture.url);
        request.sizeLimit = kMostPictureBytes;
        // The request is captured by copy, because the local one is gone by the time the reply
        // comes.
        HttpClient::Current().Send(this, std::move(request), [this, picture](const HttpResponse& response) {
            // Counted down for failures too; otherwise two failed downloads would block the queue
            // for good.
            --_picturesUnderWay;
            OnPictureReply(picture, response);
            SendWaitingPictures();
        });
    }
}

void CPM::OnPictureReply(const PictureRequest& request, const HttpResponse& response) {
    // A newer list may have dropped the entry while its picture was on the way.
    if (!response.IsSuccess() || !IsListed(request.id)) return;
    (*request.arrivals)[request.id] = response.body;
    if (request.arrivals == &_imageArrivals) {
        LogInfo("ImageCnt: {}", CountStored(_imageArrivals, _imageDecodings, _imageTex_Dic));
    }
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
    for (const auto& [idx, view] : _cpIcon_Dic) {
        // The handle is null when there is no view to fill.
        if (!view) continue;
        const CP_Info* entry = ShowableEntry(view->CpIdx);
        view->SetActive(entry != nullptr);
        // Neither at() can throw, because ShowableEntry returns an entry only when both its
        // textures are present.
        if (entry) view->SetUp(_iconTex_Dic.at(entry->Id), _imageTex_Dic.at(entry->Id), *entry);
    }
}

void CPM::DecodeArrivals() {
    BeginDecoding(_iconArrivals, _iconDecodings);
    BeginDecoding(_imageArrivals, _imageDecodings);
}

// With four entries, indices 0 to 3 are valid; -1 and 4 give null. The pointer leads into _cpInfos
// and must not be kept past the next list. Bytes that DecodeArrivals has not picked up are decoded
// here, on the caller's thread.
const CP_Info* CPM::ShowableEntry(int index) {
    if (!_cpInfos || index < 0 || index >= std::ssize(*_cpInfos)) return nullptr;
    const CP_Info& entry = (*_cpInfos)[index];
    Decode(_iconArrivals, _iconDecodings, _iconTex_Dic, entry.Id);
    Decode(_imageArrivals, _imageDecodings, _imageTex_Dic, entry.Id);
    return _iconTex_Dic.contains(entry.Id) && _imageTex_Dic.contains(entry.Id) ? &entry : nullptr;
}

void CPM::SendLod_FirstRun(const Field& bannerID, const Field& targetCode) {
    const std::string id = bannerID.value_or("");
    if (Preferences().GetInt(std::string(kInstallFlagPrefix) + id) != 0) return;
    LogInfo("SendLod_FirstRun (), BannerID: {}", id);
    // Flagged before sending, and no reply is awaited, so a record that fails to get through is
    // not repeated.
    FlagInstalled(id);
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
    // Sent without a reply handler, so the outcome goes unnoticed here.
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
