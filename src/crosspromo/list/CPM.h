/// The older cross-promotion, which owes nothing to the SDK: a list of our other apps, fetched with its
/// pictures at the title and shown as icons in the lobby. It keeps the list and the pictures; the icons
/// belong to their scene. The pictures are decoded only as the lobby is about to show them, so that the
/// title pays for their bytes alone.
///
/// The list server is not trusted with the memory: of a list, only the entries that the lobby has places
/// for are taken, their pictures come a few at a time and each within a size, and the flags that remember
/// which entries have been installed are kept for the latest few thousand entries only.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/list/CP_Info.h"
#include "crosspromo/list/CpmSettings.h"
#include "framework/app/MonoSingleton.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/PreparedPictures.h"
#include "platform/render/Texture.h"

namespace glacet::OmbrixSDK::CPM {

/// A view of the entry at `CpIdx` of the list.
class AbCpmIcon : public Component {
public:
    virtual void SetUp(std::shared_ptr<Texture> iconTex, std::shared_ptr<Texture> imageTex,
                       const CP_Info& info) = 0;
    virtual void SetActive(bool isEnable) = 0;

    int CpIdx = 0;
};

class CPM final : public MonoSingleton<CPM> {
public:
    using Field = std::optional<std::string>;

    /// The lobby has fewer icon places than this; the entries past them are never shown.
    static constexpr std::size_t kMostEntries = 4;
    /// An id is a key of the device's storage. Real ones are short numbers.
    static constexpr std::size_t kLongestId = 64;
    /// The install flags of the entries met longest ago are let go beyond this many. A list names a few of
    /// our apps, so only a server that floods the device with new ids ever comes near it.
    static constexpr std::size_t kMostInstallFlags = 4096;
    static constexpr std::size_t kMostListBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMostPictureBytes = std::size_t{4} << 20;
    static constexpr int kPicturesAtOnce = 2;

    /// Nothing is sent before this.
    void Init(std::unique_ptr<ICpmSetting> setting) { _setting = std::move(setting); }
    /// A reply that fails or cannot be read leaves the last list in place.
    void RequestCpInfo();
    [[nodiscard]] bool IsCheckeCpInfo() const { return _setting && _cpInfos; }

    /// Replaces the view that had that index.
    void Register(int idx, AbCpmIcon* abCpmIcon);
    /// Fills the views whose entries are here with both their pictures, and hides the others, also those
    /// whose pictures cannot be decoded.
    void ShowCp();
    /// Starts decoding the pictures that have arrived, each on a thread of its own, so that the scene that
    /// shows them next does not stop for it.
    void DecodeArrivals();

    /// The records "install" (once for each entry on this device), "hit" and "impression".
    void SendLod_FirstRun(const Field& bannerID, const Field& targetCode);
    void SendLod_Hit(const Field& bannerID, const Field& targetCode) const;
    void SendLog_View(const Field& bannerID, const Field& targetCode) const;

private:
    using Textures = std::map<Field, std::shared_ptr<Texture>>;
    using Downloads = std::map<Field, std::string>;
    using Decodings = std::map<Field, PictureDecoding>;

    struct PictureRequest {
        std::string url;
        Field id;
        Downloads* arrivals = nullptr;
    };

    void OnListReply(const HttpResponse& response);
    /// Forgets the pictures of the entries that the new list no longer has, and those not yet asked for.
    void TakeList(std::vector<CP_Info> entries);
    [[nodiscard]] bool IsListed(const Field& id) const;
    void RequestIconTex(const std::string& url, const Field& id);
    void RequestImageTex(const std::string& url, const Field& id);
    void SendWaitingPictures();
    void OnPictureReply(const PictureRequest& request, const HttpResponse& response);
    void SendLog(const Field& bannerID, const Field& targetCode, LogActionType logType) const;
    /// Null when the list has no such entry, or its pictures have not arrived. The entry's pictures that have
    /// arrived since are decoded first; one that cannot be decoded is dropped.
    [[nodiscard]] const CP_Info* ShowableEntry(int index);

    std::unique_ptr<ICpmSetting> _setting;
    std::optional<std::vector<CP_Info>> _cpInfos;
    std::deque<PictureRequest> _waitingPictures;
    int _picturesUnderWay = 0;
    Downloads _iconArrivals;
    Downloads _imageArrivals;
    Decodings _iconDecodings;
    Decodings _imageDecodings;
    Textures _iconTex_Dic;
    Textures _imageTex_Dic;
    std::vector<std::pair<int, Handle<AbCpmIcon>>> _cpIcon_Dic;
};

}  // namespace glacet::OmbrixSDK::CPM
