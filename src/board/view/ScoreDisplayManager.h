/// The points that float up from the board, each in the colour of its piece.
///
///     <ScoreDisplayManager effectRoot_Tr="Scores">
///       <ScorePrefabInfo ColorType="G1" Prefab="Font/Score" tint="#fcc" outline="#a12"/>
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Template.h"

namespace glacet {

class BaseGem;

class ScoreDisplayManager final : public Component {
public:
    void Configure(const Properties& properties) override;

    /// Nothing shows unless `type` is a colour.
    void ShowScore(const BaseGem* gem, int score, std::string_view type);
    void Clear();

private:
    struct ScorePrefabInfo {
        std::string ColorType;
        std::string Prefab;
        TemplateArguments arguments;
    };

    /// That of the colour, or else the first.
    [[nodiscard]] const ScorePrefabInfo* GetScorePrefab(std::string_view color) const;

    SceneObject* _effectRoot = nullptr;
    std::vector<ScorePrefabInfo> _scorePrefabInfoArray;
};

}  // namespace glacet
