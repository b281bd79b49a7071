/// Gives a tutorial card's image the sprite of a piece on the board, so that the card shows the colour that
/// this play drew for the piece rather than one fixed in the template. Without such a piece on the board,
/// the image keeps its own sprite.
///
///     <Image sprite="CrucifyBomb_G1"/><LikeOnTheBoard piece="C_CrucifyBomb"/>
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace glacet {

class LikeOnTheBoard final : public Component {
public:
    void Configure(const Properties& properties) override;

private:
    void Start() override;

    /// The piece's catalogue code.
    std::string _piece;
};

}  // namespace glacet
