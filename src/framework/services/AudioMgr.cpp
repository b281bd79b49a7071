/*
 * Passes music and sound effects to the audio toolkit only while their switch is on, and keeps
 * both switches in the saved game. Awake loads them, with on as the default, and hooks up the
 * click sound.
 */
#include "framework/services/AudioMgr.h"

#include "board/data/SoundType.h"
#include "framework/app/states/StateMgr.h"
#include "platform/audio/Audio.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"

namespace glacet {
namespace {

constexpr std::string_view kPlayBgmKey = "Setting_IsPlayBGM";
constexpr std::string_view kPlaySoundKey = "Setting_IsPlaySound";

}  // namespace

void AudioMgr::Awake() {
    IsPlayBGM = SaveGame().GetBool(kPlayBgmKey, true);
    IsPlaySound = SaveGame().GetBool(kPlaySoundKey, true);
    // Goes through Play, so the sound switch is checked at each click.
    Button::OnAnyClick().Add(this, [this](Button&) { Play(SOUND_TYPE::BUTTON_CLICK); });
}

void AudioMgr::SetBGM(bool isEnable) {
    // Set before any music starts, because PlayBGM reads it.
    IsPlayBGM = isEnable;
    SaveGame().SetBool(kPlayBgmKey, isEnable);
    if (StateMgr::Instance()->CurState() == State::Play) {
        isEnable ? PlayInGameBGM() : StopInGameBGM();
    } else {
        isEnable ? PlayLobbyBGM() : StopLobbyBGM();
    }
}

void AudioMgr::SetSound(bool isEnable) {
    IsPlaySound = isEnable;
    // Only later sounds are affected; one already playing is not stopped.
    SaveGame().SetBool(kPlaySoundKey, isEnable);
}

void AudioMgr::PlayInGameBGM() {
    // The lobby music stops first, so the two tracks do not overlap. This happens even when music
    // is off.
    StopLobbyBGM();
    PlayBGM(SOUND_TYPE::IN_GAME_BGM);
}

void AudioMgr::StopInGameBGM() {
    Stop(SOUND_TYPE::IN_GAME_BGM);
}

void AudioMgr::PlayLobbyBGM() {
    StopInGameBGM();
    PlayBGM(SOUND_TYPE::LOBBY_BGM);
}

void AudioMgr::StopLobbyBGM() {
    Stop(SOUND_TYPE::LOBBY_BGM);
}

void AudioMgr::PlayBGM(std::string_view clipName) const {
    if (IsPlayBGM) Audio::Current().Play(clipName);
}

void AudioMgr::Play(std::string_view clipName) {
    if (IsPlaySound) Audio::Current().Play(clipName);
}

void AudioMgr::Stop(std::string_view clipName) {
    Audio::Current().Stop(clipName);
}

}  // namespace glacet
