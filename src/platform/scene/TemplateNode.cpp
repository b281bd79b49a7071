/*
 * Turns a template's XML into a tree in which parameters, repeats, styles and uses are already
 * resolved. ExpandTemplate first looks for a kept tree; failing that, an Expander walks the XML
 * from its root and starts a further Expander for a Use. Each runtime's Library holds the
 * documents it has read and the finished trees, while parsed files and the count of mistakes are
 * shared by the process. A mistake is logged and counted, and the expansion goes on with what is
 * left.
 */
#include "platform/scene/TemplateNode.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>

#include <pugixml.hpp>

#include "platform/core/FileCache.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLocal.h"

namespace glacet {
namespace {

// The requested template has depth 0. One at depth 16 is still expanded, but a Use inside it
// fails, which is what ends a template that uses itself.
constexpr int kMaxUseDepth = 16;
constexpr std::size_t kMostExpansionsPerTemplate = 32;
constexpr std::string_view kStylesPath = "Styles";

/// Of every runtime, like the documents.
std::atomic<std::uint64_t> reportedMistakes = 0;

using Document = std::shared_ptr<const pugi::xml_document>;

/// The file as read, for every runtime of the process; empty if it is missing or no XML.
Document ReadDocument(const std::filesystem::path& file, std::string_view path) {
    static FileCache<pugi::xml_document> documents;
    return documents.Get(file, [&](Document& read) {
        auto document = std::make_shared<pugi::xml_document>();
        const pugi::xml_parse_result result = document->load_file(file.c_str());
        if (!result && result.status != pugi::status_file_not_found) {
            ReportTemplateMistake(path, fmt::format("{} at byte {}", result.description(), result.offset));
            // A failed parse can leave part of the tree behind; emptying it makes a broken file
            // look like a missing one, without a root.
            document->reset();
        }
        read = std::move(document);
        return static_cast<bool>(result);
    });
}

struct Library {
    std::map<std::string, Document, std::less<>> documents;
    /// Of each template, for the arguments that it was asked for with: most ask with the same few, such as a
    /// score's colour. A template that is asked for with ever new ones forgets them now and then.
    std::map<std::string, std::map<TemplateArguments, std::shared_ptr<const TemplateNode>>, std::less<>>
        expansions;
};

RuntimeLocal<Library> library;

// Gives a null node when the document is empty. pugixml lets callers read children and attributes
// of such a node and find none, so they need no check of their own. The node points into the
// document, which the library's entry keeps alive.
pugi::xml_node RootOf(std::string_view path) {
    const auto [entry, isNew] = library->documents.try_emplace(std::string(path));
    if (isNew) entry->second = ReadDocument(TemplateFile(path), path);
    return entry->second->document_element();
}

/// Replaces each `$name` by the argument with the longest name that fits, so that "$i_Text" and "$icon" both
/// work.
std::string Substitute(std::string_view text, const TemplateArguments& arguments) {
    std::string result;
    for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        result.append(text.substr(0, dollar));
        text.remove_prefix(dollar + 1);
        // The map is sorted, and a name sorts before any longer name that starts with it, so the
        // first fit from the back is the longest. With "i" and "icon" both given, "$icon" meets
        // "icon" first.
        const auto longest = std::find_if(arguments.rbegin(), arguments.rend(), [text](const auto& argument) {
            return text.starts_with(argument.first);
        });
        if (longest == arguments.rend()) {
            // Without a fitting argument the dollar sign stays as text.
            result += '$';
        } else {
            // The inserted value goes straight to the result and is not searched again, so a "$"
            // inside an argument stays as it is.
            result += longest->second;
            text.remove_prefix(longest->first.size());
        }
    }
    return result.append(text);
}

/// Lays what a `Use` says over the root of the template that it names.
void Merge(TemplateNode& root, TemplateNode&& use) {
    for (auto& attribute : use.attributes) root.Set(std::move(attribute));
    for (TemplateNode& child : use.children) {
        const auto same = std::ranges::find(root.children, child.tag, &TemplateNode::tag);
        // Components are matched by tag, and only directly under an object. Child objects are
        // appended even when the root has some already, and so are a component's own elements.
        if (root.IsObject() && !child.IsObject() && same != root.children.end()) {
            Merge(*same, std::move(child));
        } else {
            root.children.push_back(std::move(child));
        }
    }
}

class Expander {
public:
    Expander(std::string_view path, int depth) : _path(path), _depth(depth) {}

    [[nodiscard]] std::optional<TemplateNode> ExpandRoot(TemplateArguments arguments) const {
        const pugi::xml_node root = RootOf(_path);
        if (!root) return std::nullopt;
        // Defaults are filled in document order and only where no argument was given, so a default
        // may refer to a parameter declared above it.
        for (const pugi::xml_node param : root.children("Param")) {
            arguments.try_emplace(param.attribute("name").value(),
                                  Substitute(param.attribute("default").value(), arguments));
        }
        return Expand(root, arguments);
    }

private:
    [[nodiscard]] std::optional<TemplateNode> Expand(pugi::xml_node element,
                                                     const TemplateArguments& arguments) const {
        TemplateNode node{.tag = element.name()};
        for (const pugi::xml_attribute attribute : element.attributes()) {
            node.Set({attribute.name(), Substitute(attribute.value(), arguments)});
        }
        // The children of a Use are expanded here, with the arguments of the template that wrote
        // them, before they are merged into the other template's root.
        AppendChildren(node, element, arguments);
        // This has to come before the styles: ExpandUse first takes out the parameters, so that a
        // style's attribute is not mistaken for one.
        if (node.tag == "Use") return ExpandUse(std::move(node));
        ApplyStyles(node);
        return node;
    }

    void AppendChildren(TemplateNode& node, pugi::xml_node element,
                        const TemplateArguments& arguments) const {
        for (const pugi::xml_node child : element.children()) {
            const std::string_view tag = child.name();
            // Text and XML comments are dropped here, and parameters have been read by ExpandRoot.
            if (child.type() != pugi::node_element || tag == "Param") continue;
            if (tag == "Repeat") {
                AppendRepeats(node, child, arguments);
            } else if (auto expanded = Expand(child, arguments)) {
                node.children.push_back(std::move(*expanded));
            }
        }
    }

    // Takes the arguments as a copy, so "i" is set for this repeat alone and an outer repeat gets
    // its own back. A count of 3 with first 1 gives "i" the values 1, 2 and 3; a count of zero or
    // less adds nothing.
    void AppendRepeats(TemplateNode& node, pugi::xml_node repeat, TemplateArguments arguments) const {
        const auto count = ParseInt(Substitute(repeat.attribute("count").value(), arguments));
        if (!count) return ReportTemplateMistake(_path, "a Repeat needs a count");
        const int first = repeat.attribute("first").as_int();
        for (int i = first; i < first + *count; ++i) {
            arguments["i"] = std::to_string(i);
            AppendChildren(node, repeat, arguments);
        }
    }

    [[nodiscard]] std::optional<TemplateNode> ExpandUse(TemplateNode use) const {
        const std::string path = Take(use, "template").value_or("");
        // Starts empty, so the used template sees only parameters that it declares, not the
        // caller's arguments or its "i".
        TemplateArguments arguments;
        for (const pugi::xml_node param : RootOf(path).children("Param")) {
            const char* name = param.attribute("name").value();
            // Taking the attribute out keeps it from being merged into the root as well.
            if (auto value = Take(use, name)) arguments[name] = std::move(*value);
        }

        auto root = _depth < kMaxUseDepth ? Expander(path, _depth + 1).ExpandRoot(arguments) : std::nullopt;
        if (!root) {
            ReportTemplateMistake(_path, fmt::format("cannot use \"{}\"", path));
            return std::nullopt;
        }
        // The used root already has its own styles. Those of the Use are added to the Use before
        // the merge, so they also override attributes that the root sets itself.
        ApplyStyles(use);
        Merge(*root, std::move(use));
        return root;
    }

    /// Of several styles the last one holds, and the element's own attributes over all of them.
    void ApplyStyles(TemplateNode& node) const {
        std::vector<std::string> names = SplitWords(Take(node, "style").value_or(""));
        // Works from the back, and an attribute that is already there is never replaced. For "A
        // B", B comes first, then the styles that B itself names, then A.
        while (!names.empty()) {
            const std::string name = std::move(names.back());
            names.pop_back();
            const pugi::xml_node style =
                RootOf(kStylesPath).find_child_by_attribute("Style", "name", name.c_str());
            if (!style) ReportTemplateMistake(_path, fmt::format("there is no style \"{}\"", name));
            for (const pugi::xml_attribute attribute : style.attributes()) {
                const std::string_view key = attribute.name();
                if (key == "style") {
                    std::ranges::move(SplitWords(attribute.value()), std::back_inserter(names));
                } else if (key != "name" && !node.Find(key)) {
                    // Style values are copied as written, without replacing any "$name".
                    node.Set({attribute.name(), attribute.value(), true});
                }
            }
        }
    }

    // Removes the attribute and hands over its value; nothing means it was absent, which differs
    // from an empty value.
    static std::optional<std::string> Take(TemplateNode& node, std::string_view key) {
        const auto found = std::ranges::find(node.attributes, key, &TemplateNode::Attribute::key);
        if (found == node.attributes.end()) return std::nullopt;
        std::string value = std::move(found->value);
        node.attributes.erase(found);
        return value;
    }

    std::string_view _path;
    int _depth;
};

}  // namespace

// The pointer goes into the vector of attributes, so it holds only until the next change to them.
const TemplateNode::Attribute* TemplateNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(attributes, key, &Attribute::key);
    return found == attributes.end() ? nullptr : &*found;
}

// Keeps each key unique; a replaced attribute moves to the end.
void TemplateNode::Set(Attribute attribute) {
    std::erase_if(attributes, [&](const Attribute& other) { return other.key == attribute.key; });
    attributes.push_back(std::move(attribute));
}

// Results are kept under the arguments as given, before defaults are filled in. A failure is kept
// as null, and a kept result does not report its mistakes again.
std::shared_ptr<const TemplateNode> ExpandTemplate(std::string_view path,
                                                   const TemplateArguments& arguments) {
    auto known = library->expansions.find(path);
    if (known == library->expansions.end()) known = library->expansions.try_emplace(std::string(path)).first;
    auto& expansions = known->second;
    if (const auto expanded = expansions.find(arguments); expanded != expansions.end())
        return expanded->second;

    auto node = Expander(path, 0).ExpandRoot(arguments);
    auto expansion = node ? std::make_shared<const TemplateNode>(std::move(*node)) : nullptr;
    // The 33rd set of arguments drops the 32 before it. Trees already handed out live on through
    // their shared pointers.
    if (expansions.size() >= kMostExpansionsPerTemplate) expansions.clear();
    expansions.emplace(arguments, expansion);
    return expansion;
}

// Reads and keeps the document if this runtime has not done so yet; a file that does not parse
// counts as absent.
bool TemplateExists(std::string_view path) {
    return !RootOf(path).empty();
}

void ReportTemplateMistake(std::string_view path, std::string_view what) {
    ++reportedMistakes;
    LogError("Template {}: {}", path, what);
}

std::uint64_t TemplateMistakeCount() {
    return reportedMistakes;
}

std::filesystem::path TemplateFile(std::string_view path) {
    return Runtime::Current().Options().assetsDir / "ui" / fmt::format("{}.xml", path);
}

}  // namespace glacet
