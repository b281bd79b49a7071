/// The older cross-promotion, which owes nothing to the SDK: a list of our other apps, fetched with its
/// pictures at the title and shown as icons in the lobby. It keeps the list and the pictures; the icons
/// belong to their scene.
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
    /// Fills the views whose entries are here with both their pictures, and hides the others.
    void ShowCp();

    /// The records "install" (once for each entry on this device), "hit" and "impression".
    void SendLod_FirstRun(const Field& bannerID, const Field& targetCode);
    void SendLod_Hit(const Field& bannerID, const Field& targetCode) const;
    void SendLog_View(const Field& bannerID, const Field& targetCode) const;

private:
    using Textures = std::map<Field, std::shared_ptr<Texture>>;

    void OnListReply(const HttpResponse& response);
    void RequestIconTex(const std::string& url, const Field& id);
    void RequestImageTex(const std::string& url, const Field& id);
    void SendLog(const Field& bannerID, const Field& targetCode, LogActionType logType) const;
    /// Null when the list has no such entry, or its pictures have not arrived.
    [[nodiscard]] const CP_Info* ShowableEntry(int index) const;

    std::unique_ptr<ICpmSetting> _setting;
    std::optional<std::vector<CP_Info>> _cpInfos;
    Textures _iconTex_Dic;
    Textures _imageTex_Dic;
    std::vector<std::pair<int, Handle<AbCpmIcon>>> _cpIcon_Dic;
};

}  // namespace glacet::OmbrixSDK::CPM
