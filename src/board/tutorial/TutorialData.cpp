/*
 * One list of keys per struct ties the table's JSON to the fields, and the model's constructor
 * then copies out of a finished row what a step needs while it is played.
 */
#include "board/tutorial/TutorialData.h"

#include "platform/storage/JsonMap.h"

namespace glacet {

void TutorialSpot::MapJson(JsonMap& map) {
    map("width", width)("height", height)("x", PosX, ParseStrToFloat{})("y", PosY, ParseStrToFloat{});
}

void TutorialData::MapJson(JsonMap& map) {
    // For columns that hold their numbers as text. A spot's `width` and `height` are mapped
    // without a converter, unlike its position.
    const ParseStrToInt asText;
    map("tid", Tid, asText)("location", Location, asText)("gid", Gid, asText)("t_order", Order, asText);
    map("text", Text)("use_button", UseButton, asText);
    map("icon_id", IconId)("icon_x", IconX, asText)("icon_y", IconY, asText);
    map("use_engine", UseEngine, asText)("param_type", ParamType, asText)("param", Param)("Spots", Spots);
}

TutorialModel::TutorialModel(const TutorialData& data)
    : Tid(data.Tid),
      Location(data.Location),
      Gid(data.Gid),
      desc(data.Text),
      UseButton(data.UseButton == 1),
      IconID(data.IconId),
      ParamType(data.ParamType),
      Param(data.Param),
      Spots(data.Spots) {}

}  // namespace glacet
