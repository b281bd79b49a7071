/*
 * Turns an XML resource into a list of records, each a map from field name to text. A table
 * without a value is one not yet loaded, which is how repeated loads are told apart.
 */
#include "board/view/legacy/LoadXmlData.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/storage/Resources.h"
#include "platform/storage/Xml.h"

namespace glacet {
namespace {

// Joins the text at every depth in document order: a field holding 1<b>2</b>3 gives "123".
std::string InnerText(pugi::xml_node field) {
    std::string text;
    for (const pugi::xpath_node& piece : field.select_nodes("descendant-or-self::text()"))
        text += piece.node().value();
    return text;
}

}  // namespace

void LoadXmlData::Load(Table& table, std::string_view path, std::string_view recordTag) {
    if (table) return;
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) throw std::runtime_error(fmt::format("there is no resource {}", path));
    const std::optional<pugi::xml_document> document = ParseXml(*text);
    if (!document) throw std::runtime_error(fmt::format("{} is not XML", path));

    // Until here a failure leaves the table without a value, so a later call tries again. From
    // here on it counts as loaded, even if it stays empty.
    table.emplace();
    for (const pugi::xml_node element : ElementsNamed(*document, recordTag)) {
        Record record;
        for (const pugi::xml_node field : element.children()) {
            if (!record.emplace(field.name(), InnerText(field)).second)
                throw std::runtime_error(fmt::format("a record of {} has {} twice", path, field.name()));
        }
        table->push_back(std::move(record));
    }
}

}  // namespace glacet
