/// The older cross-promotion, which owes nothing to the SDK: a list of our other apps, fetched with its
/// pictures at the title and shown as icons in the lobby. It keeps the list and the pictures; the icons
/// belong to their scene. The pictures are decoded only when the lobby first shows them, so that the title
/// pays for their bytes alone.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/list/CP_Info.h"
#include "crosspromo/list/CpmSettings.h"
#include "framework/app/MonoSingleton.h"
#include "platform/net/HttpRequest.h"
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

    /// The records "install" (once for each entry on this device), "hit" and "impression".
    void SendLod_FirstRun(const Field& bannerID, const Field& targetCode);
    void SendLod_Hit(const Field& bannerID, const Field& targetCode) const;
    void SendLog_View(const Field& bannerID, const Field& targetCode) const;

private:
    using Textures = std::map<Field, std::shared_ptr<Texture>>;
    using Downloads = std::map<Field, std::string>;

    void OnListReply(const HttpResponse& response);
    void RequestIconTex(const std::string& url, const Field& id);
    void RequestImageTex(const std::string& url, const Field& id);
    void SendLog(const Field& bannerID, const Field& targetCode, LogActionType logType) const;
    /// Turns the pictures that have arrived into textures; one that cannot be decoded is dropped.
    void DecodeArrivals();
    /// Null when the list has no such entry, or its pictures have not arrived.
    [[nodiscard]] const CP_Info* ShowableEntry(int index) const;

    std::unique_ptr<ICpmSetting> _setting;
    std::optional<std::vector<CP_Info>> _cpInfos;
    Downloads _iconArrivals;
    Downloads _imageArrivals;
    Textures _iconTex_Dic;
    Textures _imageTex_Dic;
    std::vector<std::pair<int, Handle<AbCpmIcon>>> _cpIcon_Dic;
};

}  // namespace glacet::OmbrixSDK::CPM
