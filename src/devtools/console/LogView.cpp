/*
 * Log text is cut into rows no wider than the list and kept in a bounded queue, apart from the
 * list that shows them. The log listener adds rows and raises a flag; LateUpdate then gives the
 * list one new count for all that came since the last frame. The list fills its cells through
 * FillCell, which looks the rows up by index.
 */
#include "devtools/console/LogView.h"

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/scene/Properties.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace glacet {
namespace {

constexpr std::size_t kMostRows = 5000;

bool IsInsideALetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// Up to the last blank if that comes late enough, and never to the middle of a letter.
std::size_t RowLength(std::string_view line, std::size_t columns) {
    if (line.size() <= columns) return line.size();
    // The blank stays on the row, so the search starts at `columns - 1`. With 72 columns a blank
    // at 50 gives a row of 51 bytes, but one at 36 or before is passed over and the cut falls near
    // 72.
    const std::size_t blank = line.rfind(' ', columns - 1);
    if (blank != std::string_view::npos && blank > columns / 2) return blank + 1;
    while (columns > 1 && IsInsideALetter(line[columns])) --columns;
    // At least 1, as Configure allows no fewer columns, so the loop in AddLine always moves on.
    return columns;
}

}  // namespace

void LogView::Configure(const Properties& properties) {
    _columns = static_cast<std::size_t>(std::max(properties.Int("columns"), 1));
    _infoColor = properties.Tint("infoColor");
    _warningColor = properties.Tint("warningColor");
    _errorColor = properties.Tint("errorColor");
    _list = Object().GetComponent<ScrollList>();
    _list->OnUpdateItem.Add(this, &LogView::FillCell);
    ListenToLog(this, [this](LogLevel level, std::string_view text) {
        for (const std::string& line : Split(text, '\n')) AddLine(level, line);
    });
}

std::string LogView::AllText() const {
    std::string text;
    for (const Row& row : _rows) text.append(row.text).append(row.endsLine ? "\n" : "");
    return text;
}

void LogView::LateUpdate() {
    if (!std::exchange(_hasNews, false)) return;
    // Somebody who has scrolled back to read is left in peace.
    const bool isAtEnd = _list->Offset() >= _list->MaxOffset() - 1;
    // The offset has to be compared before this, because a new count moves the end.
    _list->SetCount(static_cast<int>(_rows.size()));
    if (isAtEnd) _list->SetOffset(_list->MaxOffset());
}

void LogView::AddLine(LogLevel level, std::string_view line) {
    while (!line.empty()) {
        const std::size_t length = RowLength(line, _columns);
        // Only the last piece of a line is marked, so AllText can join the pieces again without
        // extra breaks.
        _rows.push_back({std::string(line.substr(0, length)), level, length == line.size()});
        line.remove_prefix(length);
        if (_rows.size() > kMostRows) _rows.pop_front();
    }
    _hasNews = true;
}

void LogView::FillCell(int index, SceneObject& cell) const {
    const Row& row = _rows.at(static_cast<std::size_t>(index));
    Text& label = *cell.GetComponentInChildren<Text>();
    label.text = row.text;
    label.color = row.level == LogLevel::Info      ? _infoColor
                  : row.level == LogLevel::Warning ? _warningColor
                                                   : _errorColor;
}

}  // namespace glacet
