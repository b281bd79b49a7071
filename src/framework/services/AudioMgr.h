/// The player's two audio switches, and the gate that they put before the audio toolkit. Stopping is never
/// gated.
#pragma once

#include "framework/services/IAudioController.h"
#include "platform/scene/Component.h"

namespace glacet {

class AudioMgr final : public Component, public IAudioController {
public:
    /// Stores the switch, and starts or stops the music of the current state.
    void SetBGM(bool isEnable);
    /// Stores the switch.
    void SetSound(bool isEnable);

    void PlayInGameBGM();
    void StopInGameBGM();
    void PlayLobbyBGM();
    void StopLobbyBGM();
    void PlayBGM(std::string_view clipName) const;

    void Play(std::string_view clipName) override;
    void Stop(std::string_view clipName) override;

    /// Writing one of these directly neither stores it nor touches the music.
    bool IsPlayBGM = true;
    bool IsPlaySound = true;

private:
    void Awake() override;
};

}  // namespace glacet
