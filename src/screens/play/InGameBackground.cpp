/*
 * Chooses the background for the level being played and scales it to cover the screen. From Awake
 * on it listens for state changes, and it acts only when the new state is play, taking the level
 * from the engine. The sprite is set before the fitter runs, because the scale comes from the
 * sprite's size.
 */
#include "screens/play/InGameBackground.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/engine/GameEngine.h"
#include "framework/app/states/StateMgr.h"
#include "platform/core/Strings.h"
#include "platform/device/Screen.h"
#include "platform/inject/Container.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Properties.h"
#include "screens/lobby/Stages.h"
#include "server/player/StageData.h"

namespace glacet {

void SpriteScreenFitter::Configure(const Properties& properties) {
    _renderer = properties.Ref<SpriteRenderer>("renderer");
}

void SpriteScreenFitter::FitToScreen() const {
    if (!_renderer->sprite) return;
    const Vec2 screen = Screen::Size();
    const Vec2 size = _renderer->sprite->size;
    // The larger ratio leaves no gap and lets the rest run over the edges: a 1000 by 1000 sprite
    // on a 1080 by 1920 screen is scaled by 1.92, to 1920 by 1920.
    const float scale = std::max(screen.x / size.x, screen.y / size.y);
    Transform& transform = _renderer->Object().transform;
    transform.scale = {scale, scale};
    transform.position = AtDepth(screen / 2, transform.position.z);
}

void InGameBackground::Configure(const Properties& properties) {
    _spriteRenderer = properties.Ref<SpriteRenderer>("spriteRenderer");
    _spriteScreenFitter = properties.Ref<SpriteScreenFitter>("spriteScreenFitter");
}

std::string InGameBackground::SpriteNameOf(int level) {
    const int stage = StageData::GetStageLv(std::max(level, 1));
    return fmt::format("Bg_Stage0{:02}", Stages::SceneryOf(stage));
}

void InGameBackground::Awake() {
    StateMgr::Instance()->OnChange.Add(this, &InGameBackground::OnPlayStateReady);
}

void InGameBackground::OnPlayStateReady(State state) const {
    if (state != State::Play) return;
    // A level that does not parse as a number gets the background of level 1.
    LoadSprite(ParseInt(Inject<GameEngine>().levelData.game_level).value_or(1));
    _spriteScreenFitter->FitToScreen();
}

void InGameBackground::LoadSprite(int level) const {
    _spriteRenderer->SetSprite(SpriteNameOf(level));
}

}  // namespace glacet
