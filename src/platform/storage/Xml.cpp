#include "platform/storage/Xml.h"

#include <sstream>

namespace glacet {

std::optional<pugi::xml_document> ParseXml(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    return document;
}

std::string DumpXml(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(text).str();
}

std::vector<pugi::xml_node> ElementsNamed(pugi::xml_node root, std::string_view name) {
    std::vector<pugi::xml_node> elements;
    // A search that never succeeds is a walk that does not recurse, which a hostile document could exploit.
    root.find_node([&](pugi::xml_node node) {
        if (node.type() == pugi::node_element && node.name() == name) elements.push_back(node);
        return false;
    });
    return elements;
}

}  // namespace glacet
