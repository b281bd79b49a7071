/// Start-up: after the splash come the Facebook service and the consent step, then the app's services and
/// the title. No failure on the way stops it.
#pragma once

#include "platform/render/PreparedPictures.h"
#include "platform/scene/Component.h"

namespace glacet {

class Main final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// What has to be ready before the title.
    static void InitServices();

private:
    void InitFacebook();
    void CheckConsent();
    static Routine Init();

    /// Decoded while the splash shows.
    PreparedPictures _title;
};

}  // namespace glacet
