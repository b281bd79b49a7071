/*
 * Creates boosters from a table of kinds and keeps them listed until they fire.
 */
#include "pieces/tools/MagicToolFactory.h"

#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "pieces/KindTable.h"
#include "pieces/tools/ColorBomb.h"
#include "pieces/tools/IcePick.h"

namespace glacet {

namespace {

using Tool = Kind<BaseMagicTool, const b_object&>;
constexpr std::array kTools{
    Tool::Of<IcePick>(GEM_TYPE::M_VERTICAL_PICK), Tool::Of<IcePick>(GEM_TYPE::M_HORIZONTAL_PICK),
    Tool::Of<DoubleIcePick>(GEM_TYPE::M_DOUBLE_PICK), Tool::Of<ColorBomb>(GEM_TYPE::M_COLOR_BOMB)};

}  // namespace

f_object MagicToolFactory::createMagicTool(std::string_view type) {
    const GemModel* model = GemDataManager::getInstance().getModel(type);
    // The level is passed along as the owner, and the list holds plain pointers that it never
    // deletes.
    BaseMagicTool* tool = model ? MakeOfKind(kTools, type, _obj.engine->Level(), _obj) : nullptr;
    if (!tool) return {};
    tool->setModel(model);
    // Taken before the tool is listed, so the first gets 0. Deleting a tool does not renumber the
    // others.
    tool->idx = static_cast<int>(_tools.size());
    _tools.push_back(tool);
    return {tool, true};
}

}  // namespace glacet
