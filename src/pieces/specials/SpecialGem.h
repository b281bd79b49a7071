/// The base of the single and the compound special gems, all of which `CombineGemFactory` makes and lists.
#pragma once

#include <string>

#include "board/grid/BaseGem.h"

namespace glacet {

class CombineGemFactory;
class GemContainer;

class SpecialGem : public BaseGem {
public:
    using BaseGem::BaseGem;

    void setObject(const a_object& obj) override;
    void setModel(const GemModel* model, bool change, SceneObject* parent) override;
    /// The gem keeps its kind, whatever it then looks like.
    void changeColor(const GemModel* model, SceneObject* parent) override;
    void destroy() override;
    /// From now on the gem does not merge, answer a tap or fire in the finale.
    void Unlist();

protected:
    [[nodiscard]] virtual std::string SpriteKey() const = 0;
    [[nodiscard]] virtual std::string RecoloredSpriteKey() const { return color; }
    [[nodiscard]] virtual float SpriteDepth() const;

    GemContainer* _container = nullptr;
    CombineGemFactory* _factory = nullptr;
};

}  // namespace glacet
