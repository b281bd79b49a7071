/*
 * Loads XML, replaces {{key}} marks and resolves references to shared elements. SharedDefinitions
 * first indexes the elements of its files by id; for one drawing it then follows the references,
 * and those of whatever it copies in, until none is open. The definition files must all be added
 * before that, as an unknown id throws.
 */
#include "art/SvgDocument.h"

#include <set>
#include <vector>

#include <fmt/format.h>

namespace glacet::art {
namespace {

template <typename Visitor>
void VisitTree(pugi::xml_node node, const Visitor& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children()) VisitTree(child, visit);
}

// With red for the key k, "a{{k}}b" becomes "aredb". A value that was put in is not searched for
// further keys. An unclosed mark throws, with the rest of the text reported as its key.
std::string FilledIn(std::string_view text, const Variant& variant) {
    constexpr std::string_view kOpen = "{{";
    constexpr std::string_view kClose = "}}";

    std::string result;
    for (size_t open = text.find(kOpen); open != std::string_view::npos; open = text.find(kOpen)) {
        result += text.substr(0, open);
        text.remove_prefix(open + kOpen.size());
        const size_t close = text.find(kClose);
        const std::string key(text.substr(0, close));
        if (close == std::string_view::npos || !variant.contains(key)) {
            throw std::runtime_error(fmt::format("no value for the key \"{}\"", key));
        }
        result += variant.at(key);
        text.remove_prefix(close + kClose.size());
    }
    return result += text;
}

/// The ids that a tree defines and those that it refers to.
struct Links {
    std::set<std::string> defined;
    std::vector<std::string> wanted;

    void Collect(pugi::xml_node tree) {
        VisitTree(tree, [this](pugi::xml_node node) {
            for (const pugi::xml_attribute attribute : node.attributes())
                Note(attribute.name(), attribute.value());
        });
    }

    void Note(std::string_view attribute, std::string_view value) {
        constexpr std::string_view kUrl = "url(#";

        if (attribute == "id") defined.emplace(value);
        // Matches href and xlink:href alike. A target without the leading # is not an id in this
        // tree and is left alone.
        if (attribute.ends_with("href") && value.starts_with('#')) wanted.emplace_back(value.substr(1));
        // One value may hold several references: "url(#a) url(#b)" adds a and then b.
        for (size_t url = value.find(kUrl); url != std::string_view::npos; url = value.find(kUrl)) {
            value.remove_prefix(url + kUrl.size());
            wanted.emplace_back(value.substr(0, value.find(')')));
        }
    }
};

}  // namespace

pugi::xml_document LoadXml(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(
            fmt::format("{}: {} at byte {}", file.string(), result.description(), result.offset));
    }
    return document;
}

void FillIn(pugi::xml_node node, const Variant& variant) {
    VisitTree(node, [&variant](pugi::xml_node each) {
        // This changes texts only: an element has no value of its own, and pugixml ignores the
        // call on it.
        each.set_value(FilledIn(each.value(), variant).c_str());
        for (pugi::xml_attribute attribute : each.attributes()) {
            attribute.set_value(FilledIn(attribute.value(), variant).c_str());
        }
    });
}

void SharedDefinitions::Add(const std::filesystem::path& file) {
    // A deque does not move its documents as it grows, so the nodes kept in _byId stay valid.
    VisitTree(_documents.emplace_back(LoadXml(file)), [&](pugi::xml_node node) {
        const std::string id = node.attribute("id").value();
        if (!id.empty() && !_byId.emplace(id, node).second) {
            throw std::runtime_error(
                fmt::format("{}: the shared id \"{}\" is already taken", file.string(), id));
        }
    });
}

void SharedDefinitions::CopyUsedInto(pugi::xml_node svg, const Variant& variant) const {
    Links links;
    links.Collect(svg);
    pugi::xml_node defs = svg.prepend_child("defs");
    while (!links.wanted.empty()) {
        const std::string id = std::move(links.wanted.back());
        links.wanted.pop_back();
        // The ids inside each copy join the defined ones, so a definition that is wanted twice is
        // copied once.
        if (links.defined.contains(id)) continue;
        if (!_byId.contains(id)) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));

        const pugi::xml_node copy = defs.append_copy(_byId.at(id));
        // Only the copy is filled in; the shared original keeps its keys for the next variant.
        // Links are collected afterwards, because a reference in the copy may itself contain a
        // key.
        FillIn(copy, variant);
        links.Collect(copy);
    }
}

}  // namespace glacet::art
