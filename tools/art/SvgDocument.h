#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include <pugixml.hpp>

namespace glacet::art {

/// The values of one member of a family, by key.
using Variant = std::map<std::string, std::string>;

/// Throws `std::runtime_error` if the file is missing or malformed.
pugi::xml_document LoadXml(const std::filesystem::path& file);

/// Replaces each `{{key}}` in the attributes and texts at and under `node`. Throws for a key that the variant
/// lacks.
void FillIn(pugi::xml_node node, const Variant& variant);

/// The gradients, filters and fragments that any drawing may refer to by id. It owns the documents that hold
/// them.
class SharedDefinitions {
public:
    /// Offers every element of the file that has an id. Throws if the id is taken.
    void Add(const std::filesystem::path& file);

    /// Copies in what the drawing refers to and does not define itself, and nothing more, so that a change to
    /// a definition redraws only its users. Throws for a reference that leads nowhere.
    void CopyUsedInto(pugi::xml_node svg, const Variant& variant) const;

private:
    std::deque<pugi::xml_document> _documents;
    std::map<std::string, pugi::xml_node> _byId;
};

}  // namespace glacet::art
