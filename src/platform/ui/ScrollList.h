/// A scrolling list of lines of equal length, of which only those in view exist: a cell that leaves the view
/// is filled again for one that enters it.
///
///     <ScrollList cell="Prefabs/UI/Slot" cellSize="100" padding="0" direction="vertical" reversed="false"/>
///
///     list->OnUpdateItem.Add(this, &Shop::UpdateItem);
///     list->SetCount(lines);
///
/// `cell` is the template of a line. Its root is given `cellSize` along the list, and is stretched across.
/// `padding` is room before the first line and after the last.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/ScrollView.h"

namespace glacet {

class ScrollList final : public ScrollView {
public:
    void Configure(const Properties& properties) override;

    [[nodiscard]] int Count() const { return _count; }
    /// Fills every line in view afresh. The list stays where it is, as far as it still can.
    void SetCount(int count);
    void SetCellSize(float size);
    /// Brings the line to the middle of the view.
    void ScrollTo(int index);
    /// The cell that shows the line, or null while it is out of view.
    [[nodiscard]] SceneObject* CellAt(int index) const;

    /// Asks for the cell to be made to show that line.
    Event<int, SceneObject&> OnUpdateItem;

private:
    void ShowContent() override;
    SceneObject* TakeCell();

    std::string _cellTemplate;
    float _cellSize = 100;
    float _padding = 0;
    int _count = 0;
    std::map<int, Handle<SceneObject>> _shown;
    std::vector<Handle<SceneObject>> _spare;
};

}  // namespace glacet
