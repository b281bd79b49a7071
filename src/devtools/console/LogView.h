/// Collects the log, also while it is hidden, and shows it in the scroll list on its object. The oldest lines
/// go when there are too many.
///
///     <LogView columns="72" infoColor="#fff" warningColor="#fc3" errorColor="#f66"/>
#pragma once

#include <deque>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace glacet {

class ScrollList;

class LogView final : public Component {
public:
    void Configure(const Properties& properties) override;

    [[nodiscard]] std::string AllText() const;

private:
    /// As much of a line as the list is wide.
    struct Row {
        std::string text;
        LogLevel level;
        bool endsLine;
    };

    void LateUpdate() override;
    void AddLine(LogLevel level, std::string_view line);
    void FillCell(int index, SceneObject& cell) const;

    ScrollList* _list = nullptr;
    std::size_t _columns = 0;
    Color _infoColor, _warningColor, _errorColor;
    std::deque<Row> _rows;
    bool _hasNews = false;
};

}  // namespace glacet
