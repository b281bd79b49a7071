/// Small records of the board's first design, which nothing makes any more.
#pragma once

#include <string>
#include <string_view>

#include "board/data/ClearType.h"

namespace glacet {

/// How a goal was shown.
struct MissionData {
    int Idx = 0;
    int level = 0;
    ClearType Type = ClearType::Score;
    std::string spriteName;
    std::string desc;
    int count = 0;
};

struct SettingData {
    std::string resourcePath;
    float gravity = 0;
};

struct DropEvent {
    static constexpr std::string_view DROP_COMPLETE = "dropComplete";
    static constexpr std::string_view BEFORE_DELAY = "dropBeforeDelay";

    static std::string_view ToString() { return "temps"; }

    int row = -1;
    int col = -1;
};

}  // namespace glacet
