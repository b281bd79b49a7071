/// The sample scene: it drives the SDK as an app would, against the test server, and writes out each event.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Text.h"

namespace glacet::Ombrix::CrossPromotion::inline Sample {

class SampleCode final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    enum class Loading { Stays, Hides };

    /// The setting `cross_promotion.sample_ios_key` on iOS, and `sample_android_key` everywhere else.
    static std::string GetSdkKey();

    void Awake() override;
    template <class SdkEvent>
    void Announce(SdkEvent& event, std::string_view text, Loading loading);
    void SetLogText(std::string_view message);

    Text* _log = nullptr;
    SceneObject* _loadingUI = nullptr;
};

}  // namespace glacet::Ombrix::CrossPromotion::inline Sample
