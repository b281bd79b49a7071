/*
 * Reads four JSON catalogues from the assets folder of the current runtime, which has to exist
 * first, and hands three of them to an engine; the levels stay with the caller.
 */
#include "board/data/Catalogues.h"

#include "board/engine/GameEngine.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMap.h"

namespace glacet {
namespace {

template <class Record>
std::vector<Record> Read(const std::filesystem::path& name) {
    // A file that cannot be read goes on as an empty text, which leaves the failure to
    // `ReadJsonText`.
    const std::string text = Files::ReadText(Runtime::Current().Options().assetsDir / name).value_or("");
    KeyedList<Record> records;
    // The file is a keyed list; the keys are dropped below.
    ReadJsonText(text, [&](const Json& json) { records = FromJson<KeyedList<Record>>(json); });
    return ValuesOf(std::move(records));
}

}  // namespace

Catalogues Catalogues::Load() {
    return {.items = Read<Engine::ItemData>("data/catalogue/item.json"),
            .inGameItems = Read<Engine::InGameItemData>("data/catalogue/in_game_item.json"),
            .pieces = Read<BlockData>("data/catalogue/ball.json"),
            .levels = Read<LevelData>("levels/game.json")};
}

void Catalogues::InitEngine(GameEngine& engine, IAudioController* audio) const {
    engine.Init(audio, items, inGameItems, pieces);
}

}  // namespace glacet
