/// What `CombineGemFactory` asks of a compound gem.
#pragma once

namespace glacet {

class BaseGem;
struct a_object;

class ICombineGem {
public:
    virtual ~ICombineGem() = default;

    /// Only for a gem that is made of two others.
    virtual void init(const a_object& obj) = 0;
    /// Ends the last preview, and previews the blast if that is the gem's own cell.
    virtual void showArea(int row, int col) = 0;
    /// The gem on that cell fires and answers with itself; any other answers null.
    virtual BaseGem* onClick(int row, int col) = 0;
    /// A blast or a match has taken `gem`.
    virtual void checkDestroy(BaseGem* gem) = 0;
};

}  // namespace glacet
