#include "pieces/obstacles/KillerWhale.h"

#include <utility>

#include "board/data/GameState.h"
#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "board/view/c_util.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace glacet {

namespace {
constexpr double kExplosionSeconds = 0.5;
}

void KillerWhale::setModel(const GemModel* model, SceneObject* parent) {
    _model = model;
    _parent = parent;
    // The sprite depends on the gem's colour.
    execute();
}

void KillerWhale::Attach() {
    const std::string_view color = GEM_TYPE::IsColor(_gem->color) ? _gem->color : GEM_TYPE::NORMAL_BLUE;
    SceneObject* whale = AddSprite(fmt::format("{}_{}", _model->gem_type, color));
    CoverObstacle::Attach();
    _gem->isRender = false;
    _gem->setRender(false);

    SceneObject* number = t_util::Load2dkTextMesh("KillerTextMesh1");
    number->SetParent(whale);
    number->transform.scale = {1, 1};
    number->transform.position = {0, 0, t_util::DepthToZ(Depth::kMark) - t_util::DepthToZ(Depth::kObstacle)};
    _skins.emplace_back(number);
    _textMesh = number->GetComponent<Text>();

    _turn = _engine->bomb_turn;
    setTurnText();
}

void KillerWhale::setTurnText() {
    if (_textMesh) _textMesh->text = std::to_string(_turn);
}

void KillerWhale::startTurn() {
    if (_turn <= 0 || !GridCell().IsVisible()) return;
    --_turn;
    setTurnText();
}

void KillerWhale::endTurn() {
    if (_gem && _turn <= 0 && GridCell().IsVisible() && !std::exchange(_hasExploded, true)) explode();
}

void KillerWhale::explode() {
    // It is too late to defuse it, or to start a move that would get in the way of the failure. The move
    // ends meanwhile, so that its goals and its moves are judged before the bomb.
    StopListening();
    c_util::ShowEffectFor("E_killerWhale", "E_killerWhale", _gem->ScreenPosition(), kExplosionSeconds);
    _engine->PauseInputFor(kExplosionSeconds, [this] { onPopExplodeComplete(); });
}

void KillerWhale::onPopExplodeComplete() {
    _engine->Trace("KillerWhale / onPopExplodeComplete() /_engine.endCalled:  {}",
                   ToString(_engine->State()));
    // A continue after the moves ran out may have removed the whale since.
    if (_engine->State() == GameEngine::GameState::End || IsDestroy) return;
    GAME_STATE->CURRENT_STATE = GAME_STATE::GAME_FAIL_BOMB;
    _engine->EndGame(GameEngine::FailType::FailBomb);
}

bool KillerWhale::resurrection() {
    if (_turn > 0) return false;
    clearGame();
    return true;
}

void KillerWhale::clearGame() {
    Config->isKillerWhaleFlag = true;
    CoverObstacle::clearGame();
}

void KillerWhale::OnDestroyed() {
    DestorySkin();
    const bool takesGem = std::exchange(Config->isKillerWhaleFlag, false);
    if (!_gem) return;
    if (takesGem) {
        _container->removeGem(_gem);
    } else if (!_gem->isDestroy) {
        _gem->isRender = true;
        _gem->setPosition(_gem->row, _gem->col);
    }
}

}  // namespace glacet
