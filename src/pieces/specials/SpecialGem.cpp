/*
 * Connects a special gem to its container and factory, and loads the look that its subclass names.
 */
#include "pieces/specials/SpecialGem.h"

#include "board/view/t_util.h"
#include "pieces/specials/CombineGemFactory.h"

namespace glacet {

void SpecialGem::setObject(const a_object& obj) {
    _container = obj.gemContainer;
    _factory = obj.factory;
}

void SpecialGem::setModel(const GemModel* model, bool /*change*/, SceneObject* parent) {
    _model = model;
    type = model->gem_type;
    health = model->health;
    setImagePosition();
    // The sprite key is read here, so any colour that a subclass builds it from must be set
    // beforehand.
    LoadSkin(SpriteKey(), parent, SpriteDepth());
}

void SpecialGem::changeColor(const GemModel* model, SceneObject* /*parent*/) {
    color = model->gem_type;
    t_util::ChangeSprite2(skin(), RecoloredSpriteKey());
}

void SpecialGem::destroy() {
    // A pop may have unlisted the gem already, so the factory can be asked to delete it twice.
    Unlist();
    BaseGem::destroy();
}

void SpecialGem::Unlist() {
    _factory->deleteGem(this);
}

float SpecialGem::SpriteDepth() const {
    return Depth::kCover;
}

}  // namespace glacet
