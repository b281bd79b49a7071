/*
 * Keeps cells for the lines in view only, and moves them between `_shown`, keyed by line, and
 * `_spare`. Every change of offset or count ends in `ShowContent`, which frees the cells of lines
 * that left, fills those that entered and hides what remains spare. `OnUpdateItem` is raised only
 * when a line gets a cell, so changed data under a visible line needs another `SetCount`.
 */
#include "platform/ui/ScrollList.h"

#include <cmath>

#include "platform/scene/Template.h"

namespace glacet {

void ScrollList::Configure(const Properties& properties) {
    ReadDirection(properties);
    _cellTemplate = properties.String("cell");
    // The size is a divisor in `ShowContent`, so it is kept at 1 or more.
    _cellSize = std::max(properties.Float("cellSize", _cellSize), 1.0f);
    _padding = properties.Float("padding");
    if (!TemplateExists(_cellTemplate)) properties.ReportMistake("a list needs the template of its cell");
    SetContent(SceneObject::Create("Content", &Object()));
}

void ScrollList::SetCount(int count) {
    _count = std::max(count, 0);
    if (!Content()) return;
    Along(Content()->transform.sizeDelta) = static_cast<float>(_count) * _cellSize + 2 * _padding;
    // In reverse, so that each line gets the cell that it had.
    for (auto line = _shown.rbegin(); line != _shown.rend(); ++line) _spare.push_back(line->second);
    _shown.clear();
    SetOffset(Offset());
}

void ScrollList::SetCellSize(float size) {
    _cellSize = std::max(size, 1.0f);
    SetCount(_count);
}

void ScrollList::ScrollTo(int index) {
    SetOffset(_padding + (static_cast<float>(index) + 0.5f) * _cellSize - LengthOf(Object()) / 2);
}

SceneObject* ScrollList::CellAt(int index) const {
    const auto found = _shown.find(index);
    return found == _shown.end() ? nullptr : found->second.Get();
}

void ScrollList::ShowContent() {
    ScrollView::ShowContent();
    const float start = Offset() - _padding;
    const int first = std::max(static_cast<int>(std::floor(start / _cellSize)), 0);
    const int end = static_cast<int>(std::ceil((start + LengthOf(Object())) / _cellSize));
    std::erase_if(_shown, [&](const auto& line) {
        const bool hasLeft = line.first < first || line.first >= end;
        if (hasLeft) _spare.push_back(line.second);
        return hasLeft;
    });

    // A handler may change the count or close the screen, so both are looked at afresh for each line.
    for (int index = first; IsAlive() && index < std::min(end, _count); ++index) {
        if (_shown.contains(index)) continue;
        SceneObject* cell = TakeCell();
        if (!cell) return;
        _shown[index] = cell;
        Along(cell->transform.sizeDelta) = _cellSize;
        PlaceAlong(*cell, _padding + static_cast<float>(index) * _cellSize);
        cell->SetActive(true);
        // Raised last, when the cell is recorded, placed and active, so `CellAt` already finds it
        // in the handler.
        OnUpdateItem.Raise(index, *cell);
    }
    for (SceneObject* cell : _spare) {
        if (cell) cell->SetActive(false);
    }
}

SceneObject* ScrollList::TakeCell() {
    while (!_spare.empty()) {
        SceneObject* cell = _spare.back();
        _spare.pop_back();
        if (cell) return cell;
    }
    return Instantiate(_cellTemplate, Content());
}

}  // namespace glacet
