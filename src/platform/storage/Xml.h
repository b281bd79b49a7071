/// XML documents from and to text. No entity or DTD of a document is ever fetched or expanded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace glacet {

std::optional<pugi::xml_document> ParseXml(std::string_view text);
/// Indented UTF-8, with a declaration.
std::string DumpXml(const pugi::xml_document& document);

/// Every element of that name below `root`, however deep, in document order.
std::vector<pugi::xml_node> ElementsNamed(pugi::xml_node root, std::string_view name);

}  // namespace glacet
