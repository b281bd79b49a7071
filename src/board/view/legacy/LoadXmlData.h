/// Reads the XML tables that the server's catalogues have replaced. Nothing calls it.
///
/// Each table is read once. A missing resource, text that is no XML and a field that a record has twice throw
/// `std::runtime_error`; the table then keeps the records that came before.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RuntimeLocal.h"

namespace glacet {

struct LoadXmlData {
    using Record = std::map<std::string, std::string>;
    /// Without a value until its loader has run.
    using Table = std::optional<std::vector<Record>>;

    void loadMap(std::string_view path) { Load(gameObj, path, "ic_game"); }
    void loadBall(std::string_view path) { Load(ballObj, path, "ic_ball"); }
    void loadItem(std::string_view path) { Load(itemObj, path, "ic_item"); }
    void loadtutorial(std::string_view path) { Load(tutorialObj, path, "ic_tutorial"); }
    void loadLocalingameItem() { Load(itemInGameInfoObj_local, "xml/ic_item_ingame", "ic_item_ingame"); }

    Table gameObj;
    Table ballObj;
    Table itemObj;
    Table tutorialObj;
    Table itemInGameInfoObj_local;

private:
    static void Load(Table& table, std::string_view path, std::string_view recordTag);
};
inline RuntimeLocal<struct LoadXmlData> LoadXmlData;

}  // namespace glacet
