/// One cell of a level's picture, such as `r-` or `bW~~`, as the three layers of a layout spell it.
#pragma once

#include <string>
#include <string_view>

namespace glacet::levels {

struct CellPicture {
    /// Throws `PictureError` for what the legend does not have.
    static CellPicture Read(std::string_view marks);

    std::string gem = "R";
    std::string obstacle = "0";
    int ice = 0;
};

/// The code of the colour with that letter; empty for any other letter.
std::string_view ColorOfLetter(char letter);

}  // namespace glacet::levels
