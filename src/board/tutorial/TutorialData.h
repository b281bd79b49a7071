/// A row of the tutorial table, `assets/data/Data/TutorialData.json`, and the step that is made of it.
#pragma once

#include <string>
#include <vector>

namespace glacet {

class JsonMap;

/// A lit rectangle, in board units from the middle of the board; y is up.
struct TutorialSpot {
    void MapJson(JsonMap& map);

    int width = 0;
    int height = 0;
    float PosX = 0;
    float PosY = 0;
};

struct TutorialData {
    void MapJson(JsonMap& map);

    int Tid = 0;
    int Location = 0;
    /// The level.
    int Gid = 0;
    int Order = 0;
    std::string Text;
    int UseButton = 0;
    std::string IconId;
    int IconX = 0;
    int IconY = 0;
    int UseEngine = 0;
    int ParamType = 0;
    std::string Param;
    std::vector<TutorialSpot> Spots;
};

struct TutorialModel {
    static constexpr int PARAM_TYPE_NONE = 0;
    /// The player must own some of the paid item whose code is `Param`.
    static constexpr int PARAM_TYPE_CHECK_HARD_CURRENCY_ITEM = 1;
    static constexpr int PARAM_TYPE_CHECK_MAGIC_TOOL = 2;

    explicit TutorialModel(const TutorialData& data);

    int Tid;
    int Location;
    int Gid;
    std::string desc;
    bool UseButton;
    /// Names the step's picture, and its `ScriptedStep` if it has one.
    std::string IconID;
    /// The step's tutorial is not offered again in this run.
    bool Checked = false;
    int ParamType;
    std::string Param;
    std::vector<TutorialSpot> Spots;
};

}  // namespace glacet
