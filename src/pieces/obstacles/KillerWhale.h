/// A bomb on a gem. It counts the player's moves down while it is in view, and at 0 explodes and fails the
/// level. A hit on its gem defuses it.
#pragma once

#include "pieces/obstacles/CoverObstacle.h"

namespace glacet {

class Text;

class KillerWhale final : public CoverObstacle {
public:
    explicit KillerWhale(const b_object& obj) : CoverObstacle(obj) {}

    void setModel(const GemModel* model, SceneObject* parent) override;
    void startTurn() override;
    void endTurn() override;
    bool resurrection() override;
    void clearGame() override;

private:
    void Attach() override;
    void OnDestroyed() override;
    void setTurnText();
    void explode();
    void onPopExplodeComplete();

    /// The moves left.
    int _turn = 0;
    Handle<Text> _textMesh;
    bool _hasExploded = false;
};

}  // namespace glacet
