/*
 * Turns a level's layout codes into pieces and draws the colours they use. CreateMap reads the
 * layout and the queues, settles the palette, then makes the pieces cell by cell, and draws the
 * random cells again if a run came out. During play, CreateNewRegularGem takes from those queues
 * and that palette, and changeGemColorAt recolours or replaces a piece. Colours for the whole
 * layout come from the shared random source, those for single cells from the container's own. The
 * combine factory has to be set before any special gem is made.
 */
#include <algorithm>

#include "board/data/GemType.h"
#include "board/engine/GameEngine.h"
#include "board/grid/GemContainer.h"
#include "board/grid/ObstacleContainer.h"
#include "pieces/specials/CombineGemFactory.h"

namespace glacet {
namespace {

using Colors = std::vector<std::string>;

bool Contains(const Colors& colors, std::string_view color) {
    return std::ranges::find(colors, color) != colors.end();
}

void AddOnce(Colors& colors, const std::string& color) {
    if (!color.empty() && !Contains(colors, color)) colors.push_back(color);
}

// A plain cell carries its colour as its code too, so both must change together. A special gem
// keeps its code and changes only the colour.
void Recolor(LayoutCell& cell, std::string_view color) {
    cell.color = color;
    if (GEM_TYPE::IsColor(cell.code)) cell.code = color;
}

void TurnOrangePink(LayoutCell& cell) {
    if (cell.color == GEM_TYPE::NORMAL_ORANGE) Recolor(cell, GEM_TYPE::NORMAL_PINK);
}

/// The colours that a new one is drawn from: those not `taken` and, while there is a choice, not among
/// `avoided` either.
std::vector<std::string_view> NewColorChoices(const Colors& taken, const Colors& avoided) {
    std::vector<std::string_view> free;
    std::vector<std::string_view> preferred;
    for (const std::string_view color : GEM_TYPE::kDrawableColors) {
        if (Contains(taken, color)) continue;
        free.push_back(color);
        if (!Contains(avoided, color)) preferred.push_back(color);
    }
    // `taken` is a firm rule and `avoided` only a wish. With A and B free and A avoided, the
    // choice is B; with both avoided, it is A or B again.
    return preferred.empty() ? free : preferred;
}

std::string DrawNewColor(const Colors& taken, const Colors& avoided = {}) {
    const std::vector<std::string_view> choices = NewColorChoices(taken, avoided);
    return std::string(Random::Shared().Pick(choices));
}

// Matches on the code, not the colour, so a special gem in a goal's colour is not a goal cell. The
// offset of the result in `goals` is also the index of its drawn colour.
auto FindGoal(const std::vector<CollectGoal>& goals, const LayoutCell& cell) {
    return std::ranges::find(goals, cell.code, &CollectGoal::color);
}

/// A colour for each collect goal. One `chosen` beforehand is kept where the draw could have given it, so
/// that the player plays for the colours that he was shown.
Colors ChooseCollectColors(const Grid<LayoutCell>& map, const std::vector<CollectGoal>& goals,
                           const Colors& chosen) {
    // A colour that the layout keeps would join its cells into runs with the collect colour's.
    Colors kept;
    // A copy, so turning orange to pink here leaves the map alone. The goal test comes first,
    // while a goal written as orange can still be matched.
    for (LayoutCell cell : map) {
        if (FindGoal(goals, cell) != goals.end()) continue;
        TurnOrangePink(cell);
        AddOnce(kept, cell.color);
    }

    // Colours chosen for another number of goals cannot be paired with these, and are ignored as a
    // whole.
    const bool isChosen = chosen.size() == goals.size();
    Colors drawn;
    while (drawn.size() < goals.size()) {
        const std::vector<std::string_view> choices = NewColorChoices(drawn, kept);
        const std::string_view wanted = isChosen ? std::string_view(chosen[drawn.size()]) : "";
        // A chosen colour is refused if an earlier goal has drawn it, or if the layout keeps it
        // while other colours are free. That goal alone then draws at random.
        const bool keeps = std::ranges::find(choices, wanted) != choices.end();
        drawn.emplace_back(keeps ? wanted : Random::Shared().Pick(choices));
    }
    return drawn;
}

/// Gives each collect colour its drawn one in its place, and returns those.
Colors RecolorCollectGoals(Grid<LayoutCell>& map, const std::vector<CollectGoal>& goals,
                           const Colors& chosen) {
    const Colors drawn = ChooseCollectColors(map, goals, chosen);
    for (const Cell cell : kAllCells) {
        const auto goal = FindGoal(goals, map[cell]);
        // A goal that is no plain colour recolours nothing, but still uses up its entry in
        // `drawn`, which keeps the later goals on their own index.
        if (goal != goals.end() && GEM_TYPE::IsColor(goal->color))
            Recolor(map[cell], drawn[goal - goals.begin()]);
        TurnOrangePink(map[cell]);
    }
    return drawn;
}

// Equal colours in the layout stay equal and different ones stay different: A B A may become X Y
// X, but never X Y Y.
void DrawLayoutColors(Grid<LayoutCell>& map) {
    std::map<std::string, std::string> replacements;
    Colors drawn;
    for (const Cell cell : kAllCells) {
        LayoutCell& layout = map[cell];
        if (layout.color.empty()) continue;
        TurnOrangePink(layout);
        // The lookup makes an empty entry the first time a colour is met, so a replacement is
        // drawn once and used for all later cells of that colour.
        std::string& replacement = replacements[layout.color];
        if (replacement.empty()) replacement = drawn.emplace_back(DrawNewColor(drawn));
        Recolor(layout, replacement);
    }
}

/// A single special gem written without a colour has its code for one, which no other piece shares: it
/// joins no run, and goes off only when something hits it.
std::string_view ColorOf(const LayoutCell& cell) {
    return GEM_TYPE::IsSingleSpecial(cell.code) && cell.color.empty() ? cell.code : cell.color;
}

// Text that does not parse gives a default cell instead of failing.
LayoutCell ReadCell(const std::string& text) {
    return LayoutCell::Parse(text).value_or(LayoutCell());
}

Grid<LayoutCell> ReadGemLayer(const GameModel& model) {
    Grid<LayoutCell> map;
    for (const Cell cell : kAllCells) map[cell] = ReadCell(model.map_data.getGemLayer()[cell.row][cell.col]);
    return map;
}

/// Only regular pieces come from a queue: a special gem gives its colour, and what names no piece is random.
LayoutCell ReadQueuedCell(const std::string& text) {
    LayoutCell cell = ReadCell(text);
    TurnOrangePink(cell);
    // The colour has been turned from orange to pink by now, so the code takes the final one. A
    // special gem without a colour gets an empty code here, which the next line makes random. Its
    // health and goal mark are kept.
    if (GEM_TYPE::IsSpecial(cell.code)) cell.code = cell.color;
    if (cell.code.empty() || cell.code == LayoutCell::kNone) cell.code = LayoutCell::kRandom;
    return cell;
}

}  // namespace

std::vector<std::string> GemContainer::DrawCollectColors(const GameModel& model) {
    return ChooseCollectColors(ReadGemLayer(model), model.collect_param, {});
}

void GemContainer::SetColors(const GameModel& model) {
    if (model.collect_param.empty()) {
        DrawLayoutColors(_map);
    } else {
        _colors = RecolorCollectGoals(_map, model.collect_param, model.collect_colors);
    }
    // Taken before the layout's other colours join the palette, so it holds the collect colours
    // alone, in the goals' order, and nothing for a level without collect goals.
    CONST_VALUE->MissionParam = _colors;

    // The palette is filled up to `color_count` and never cut down to it. Two collect colours and
    // one more from the layout, with a count of 5, leave two to draw; six colours with a count of
    // 5 stay six.
    for (const LayoutCell& cell : _map) AddOnce(_colors, cell.color);
    while (std::ssize(_colors) < model.color_count) _colors.push_back(DrawNewColor(_colors));
}

void GemContainer::CreateMap(const GameModel& model, SceneObject* parent) {
    _parent = parent;
    _map = ReadGemLayer(model);
    const ColumnQueues queues = model.map_data.getKeepingGemLayer();
    for (int col = 0; col < Config::COL; ++col) {
        // The order is kept, and CreateNewRegularGem takes from the back, so the last entry of a
        // queue enters play first.
        std::ranges::transform(queues[col], std::back_inserter(_keepingMap[col]), ReadQueuedCell);
    }
    // Must come before the pieces are made: it recolours the map they are read from, and random
    // cells draw from its palette.
    SetColors(model);

    bool hasRun = false;
    for (const Cell cell : kAllCells) {
        const LayoutCell& layout = _map[cell];
        if (layout.code == LayoutCell::kNone) continue;

        const bool needsColor =
            layout.code == LayoutCell::kRandom || (GEM_TYPE::IsCompound(layout.code) && layout.color.empty());
        CreateLayoutGem(cell, layout, needsColor ? DrawColorWithoutRun(cell) : ColorOf(layout));
        // DrawColorWithoutRun sees only the cells filled so far. A random cell may draw red, and
        // two red cells of the layout placed beside it later then complete a run, so each cell is
        // tested again once it is filled.
        hasRun = hasRun || isStreak(cell.row, cell.col);
    }
    if (hasRun) reCreateMap();
}

// Tries each colour of the palette by writing it as the cell's type and asking isStreak. With two
// reds to the left, two greens above and a palette of red, green and blue, only blue is harmless.
// If no colour is, any may be drawn. A hidden cell is never in a run, so there every colour is
// harmless.
const std::string& GemContainer::DrawColorWithoutRun(Cell cell) {
    std::array<const std::string*, GEM_TYPE::kDrawableColors.size()> harmless{};
    std::size_t count = 0;
    for (const std::string& color : _colors) {
        _gemTypes[cell] = color;
        if (!isStreak(cell.row, cell.col)) harmless[count++] = &color;
    }
    std::span choices(harmless.data(), count);
    const std::string& color = choices.empty() ? _random.Pick(_colors) : *_random.Pick(choices);
    _gemTypes[cell] = color;
    return color;
}

// Goes over the cells once, each drawing against its neighbours as they stand by then. Cells that
// the layout fixes are left alone, so a run made only of those stays.
void GemContainer::reCreateMap() {
    for (const Cell cell : kVisibleCells) {
        if (_map[cell].code == LayoutCell::kRandom)
            changeGemColorAt(cell.row, cell.col, DrawColorWithoutRun(cell));
    }
}

void GemContainer::CreateLayoutGem(Cell cell, const LayoutCell& layout, std::string_view color) {
    if (!GEM_TYPE::IsSpecial(layout.code)) {
        CreateRegularGem(cell, layout, layout.code == LayoutCell::kRandom ? color : layout.code);
        return;
    }
    BaseGem* gem = CreateSpecialGem(cell, layout, color);
    // Without a health in the layout, the gem keeps the one it was made with.
    if (layout.health > 0) gem->health = layout.health;
    // CreateRegularGem enters its piece on the grid itself; CreateSpecialGem does not, so it is
    // done here.
    addGemAt(gem, cell.row, cell.col);
    gem->setClearCondition(layout.isGoal);
}

BaseGem* GemContainer::CreateSpecialGem(Cell cell, const LayoutCell& layout, std::string_view color) {
    // The two factory calls take the colour in different places: last for a compound gem, second
    // for a single one.
    return GEM_TYPE::IsCompound(layout.code)
               ? _combineFactory->initDoubleCombineGem(layout.code, cell.row, cell.col, color)
               : _combineFactory->createCombineGem(layout.code, color, cell.row, cell.col);
}

BaseGem* GemContainer::CreateRegularGem(Cell cell, const LayoutCell& layout, std::string_view color) {
    auto* gem = _engine->Level()->Make<BaseGem>(_engine);
    gem->setSufflePosition(cell.row, cell.col);
    // Has to be set before addGemInfo, which reads the colour to write the cell's type code.
    gem->color = color;
    gem->setModel(GemDataManager::getInstance().getModel(color), false, _parent);
    if (layout.health > 1) gem->health = layout.health;
    gem->setPosition(cell.row, cell.col);
    addGemInfo(cell.row, cell.col, gem);
    gem->setClearCondition(layout.isGoal);
    return gem;
}

BaseGem* GemContainer::CreateNewRegularGem(int row, int col) {
    LayoutCell layout{.code = std::string(LayoutCell::kRandom)};
    if (std::vector<LayoutCell>& queue = _keepingMap[col]; !queue.empty()) {
        layout = std::move(queue.back());
        queue.pop_back();
    }
    // ReadQueuedCell has already reduced every queued code to a regular piece or to random, so the
    // code can serve as the colour.
    const std::string& color = layout.code == LayoutCell::kRandom ? _random.Pick(_colors) : layout.code;
    BaseGem* gem = CreateRegularGem({row, col}, layout, color);
    _obContainer->CreateNewObject(row, col);
    return gem;
}

void GemContainer::CalmEnteringGems() {
    // A copy, so that shuffling does not disturb the palette's order.
    Colors colors = _colors;
    for (const Cell cell : kVisibleCells) {
        // Leaves alone the pieces whose sprite is already below the hidden rows, where a change of
        // colour would be seen.
        if (!regularGemFilter(_gems[cell]) || _gems[cell]->y > kLastHiddenY) continue;

        const auto kinAround = [&](const std::string& color) {
            return std::ranges::count_if(kNeighbourSteps, [&](Cell step) {
                return (cell + step).IsVisible() && _gemTypes[cell + step] == color;
            });
        };
        // min_element returns the first of equal colours, so the shuffle is what makes a tie
        // random. With neighbours red, red and green and a palette of red, green and blue, the
        // counts are 2, 1 and 0, and blue wins.
        _random.Shuffle(colors);
        // Writes the new type at once, so the cells after this one count it among their
        // neighbours.
        changeGemColorAt(cell.row, cell.col, *std::ranges::min_element(colors, {}, kinAround));
    }
}

BaseGem* GemContainer::changeGemColorAt(int row, int col, std::string_view code) {
    BaseGem* gem = getGemAt(row, col);
    if (!gem) return nullptr;

    if (GEM_TYPE::IsSpecial(code)) {
        // The code is parsed like a cell of the layout, so it may bring its own colour; without
        // one, the palette gives it.
        const LayoutCell layout = ReadCell(std::string(code));
        GameEngine::PoolReturn(gem->skin());
        // The grid is not written here: the cell keeps pointing to the old piece until the caller
        // enters the new one.
        return CreateSpecialGem({row, col}, layout,
                                layout.color.empty() ? _random.Pick(_colors) : layout.color);
    }
    gem->changeColor(GemDataManager::getInstance().getModel(code), _parent);
    gem->setPosition(row, col);
    // Entered again because the type code follows from the colour, and would otherwise still be
    // the old one.
    addGemInfo(row, col, gem);
    return gem;
}

}  // namespace glacet
