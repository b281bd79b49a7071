/*
 * Opens the store page of this app, or lets the player put the update off unless it is forced.
 */
#include "framework/ui/popups/Update_Popup.h"

#include "platform/device/Device.h"
#include "platform/net/Url.h"

namespace glacet {

void Update_Popup::Init() {
    OnClick("Later_Button", [this] { OnCloseButton(); });
    // The popup stays open behind the store page, and `CloseCallback` is not run.
    OnClick("Update_Button", [] {
        const std::string page = JoinUrl(Settings::Current().String("links.store"), "/store/apps/details");
        Device::OpenUrl(WithQuery(page, {{"id", Device::AppIdentifier()}}));
    });

    const auto* param = GetParam<UpdateParam>();
    // Both ways to put the update off have to go; without a parameter the update counts as
    // optional.
    if (param && param->ForceUpdate) {
        Element<SceneObject>("Later_Button")->SetActive(false);
        Element<SceneObject>("Close_Button")->SetActive(false);
    }
}

void Update_Popup::OnCloseButton() {
    Close();
    if (const auto* param = GetParam<UpdateParam>()) param->CloseCallback();
}

}  // namespace glacet
