/// Records to and from XML. The root element is named after the record's class, and the record fills or reads
/// it in `void WriteXml(pugi::xml_node) const` and `void ReadXml(pugi::xml_node)`. A file that cannot be
/// written or read, and a document of another class, throw.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Xml.h"

namespace glacet::XmlTools {

template <class T>
void Serialize(const T& item, const std::filesystem::path& path) {
    pugi::xml_document document;
    item.WriteXml(document.append_child(ShortTypeName(typeid(item)).c_str()));
    if (!Files::Write(path, DumpXml(document)))
        throw std::runtime_error(path.string() + " cannot be written");
}

template <class T>
T DeserializeByText(std::string_view text) {
    const std::string name = ShortTypeName(typeid(T));
    const auto document = ParseXml(text);
    if (!document || document->document_element().name() != name) {
        throw std::runtime_error("The document is no " + name);
    }
    T item;
    item.ReadXml(document->document_element());
    return item;
}

template <class T>
T Deserialize(const std::filesystem::path& path) {
    const auto text = Files::ReadText(path);
    if (!text) throw std::runtime_error(path.string() + " cannot be read");
    return DeserializeByText<T>(*text);
}

}  // namespace glacet::XmlTools
