/*
 * Reads the attributes of one template element as typed values and finds the objects that they
 * name. Numbers, colours and the like go through `Parsed`, which reports unreadable text and falls
 * back; objects are looked up through `Nearest`. An element shares its context with its children,
 * and `Value` notes there each attribute that it hands out. `ReportUnreadAttributes` relies on
 * those notes, so it must come after all the reading.
 */
#include "platform/scene/Properties.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "platform/core/Strings.h"
#include "platform/scene/TemplateNode.h"

namespace glacet {
namespace {

// One word that is not a number fails the whole text, so no caller gets half a list.
std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text)) {
        const auto number = ParseFloat(word);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

/// Exactly `count` numbers, or one that stands for all of them.
std::optional<std::vector<float>> ParseTuple(std::string_view text, std::size_t count) {
    auto numbers = ParseNumbers(text);
    // For a count of 4, "8" gives 8, 8, 8, 8, while "1 2" fails.
    if (numbers && numbers->size() == 1) return std::vector(count, numbers->front());
    return numbers && numbers->size() == count ? numbers : std::nullopt;
}

}  // namespace

const std::string& Properties::Tag() const {
    return _node->tag;
}

const std::string* Properties::Value(std::string_view key) const {
    const TemplateNode::Attribute* attribute = _node->Find(key);
    if (!attribute) return nullptr;
    // Noted by address, so the node must stay where it is until the unread attributes are
    // reported. The note is made before any parsing: a value that cannot be read is not reported
    // as unread too.
    _context->readValues.insert(&attribute->value);
    return &attribute->value;
}

// An empty value counts as none, so that a template's parameter can leave a property at its default.
template <class T, class Parser>
T Properties::Parsed(std::string_view key, T fallback, Parser parse) const {
    const std::string* text = Value(key);
    if (!text || text->empty()) return fallback;
    if (auto value = parse(*text)) return std::move(*value);
    ReportMistake(fmt::format("{}=\"{}\" cannot be read", key, *text));
    return fallback;
}

std::string Properties::String(std::string_view key, std::string_view fallback) const {
    const std::string* text = Value(key);
    // Unlike in `Parsed`, an attribute that is there but empty gives the empty string, not the
    // fallback. A backslash and an n in the template become a line break.
    return text ? ReplaceAll(*text, "\\n", "\n") : std::string(fallback);
}

int Properties::Int(std::string_view key, int fallback) const {
    return Parsed(key, fallback, ParseInt);
}

float Properties::Float(std::string_view key, float fallback) const {
    return Parsed(key, fallback, ParseFloat);
}

bool Properties::Bool(std::string_view key, bool fallback) const {
    return Parsed(key, fallback, ParseBool);
}

Color Properties::Tint(std::string_view key, Color fallback) const {
    return Parsed(key, fallback, ParseColor);
}

Vec2 Properties::Vector(std::string_view key, Vec2 fallback) const {
    return Parsed(key, fallback, [](std::string_view text) {
        const auto n = ParseTuple(text, 2);
        return n ? std::optional(Vec2{(*n)[0], (*n)[1]}) : std::nullopt;
    });
}

Insets Properties::Edges(std::string_view key, Insets fallback) const {
    return Parsed(key, fallback, [](std::string_view text) {
        const auto n = ParseTuple(text, 4);
        return n ? std::optional(Insets{(*n)[0], (*n)[1], (*n)[2], (*n)[3]}) : std::nullopt;
    });
}

std::vector<float> Properties::Numbers(std::string_view key) const {
    return Parsed(key, std::vector<float>(), ParseNumbers);
}

std::vector<std::string> Properties::Words(std::string_view key) const {
    return SplitWords(String(key));
}

int Properties::IndexOf(std::string_view key, std::initializer_list<std::string_view> names,
                        int fallback) const {
    // The capture copies only a view of the caller's array, which is enough because the parser
    // runs before this call returns. The result is a position: "b" among "a", "b" gives 1.
    return Parsed(key, fallback, [names](std::string_view text) {
        const auto* found = std::ranges::find(names, text);
        return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
    });
}

std::vector<Properties> Properties::Children() const {
    std::vector<Properties> children;
    children.reserve(_node->children.size());
    for (const TemplateNode& child : _node->children) children.emplace_back(child, *_object, *_context);
    return children;
}

// Climbs from the element's own object and asks each one on the way, so that of two objects with
// the same name the closer wins. The climb ends at a root, so the object must be a root of the
// template or lie below one. Then the roots are asked in order, which also reaches the trees
// beside its own.
SceneObject* Properties::Nearest(std::string_view name) const {
    for (SceneObject* scope = _object; std::ranges::count(_context->roots, scope) == 0;
         scope = scope->Parent()) {
        if (SceneObject* found = scope->Find(name)) return found;
    }
    for (SceneObject* root : _context->roots) {
        if (SceneObject* found = root->Find(name)) return found;
    }
    return nullptr;
}

SceneObject* Properties::Required(std::string_view name) const {
    SceneObject* object = Nearest(name);
    if (!object) ReportMistake(fmt::format("there is no object \"{}\"", name));
    return object;
}

SceneObject* Properties::Object(std::string_view key) const {
    // Without the attribute, the key itself is the name to look for.
    return Required(String(key, key));
}

SceneObject* Properties::OptionalObject(std::string_view key) const {
    // An absent attribute makes the object truly optional: nothing is reported if none bears the
    // key's name. An empty one asks for null even if there is such an object, and a name that is
    // given must be found.
    if (!Has(key)) return Nearest(key);
    return String(key).empty() ? nullptr : Object(key);
}

std::vector<SceneObject*> Properties::Objects(std::string_view key) const {
    // Without the attribute, the key names a group whose children are the list.
    if (!Has(key)) {
        const SceneObject* group = Required(key);
        return group ? group->Children() : std::vector<SceneObject*>();
    }
    std::vector<SceneObject*> objects;
    for (const std::string& name : Words(key)) {
        // A name that is not found is reported and left out, so places can shift: "a b c" without
        // a b gives a and c.
        if (SceneObject* object = Required(name)) objects.push_back(object);
    }
    return objects;
}

void Properties::ReportMistake(std::string_view what) const {
    ReportTemplateMistake(_context->path, fmt::format("<{}> of \"{}\": {}", Tag(), _object->name, what));
}

void Properties::ReportUnreadAttributes() const {
    for (const TemplateNode::Attribute& attribute : _node->attributes) {
        // Compared by address rather than by text, so reading one attribute does not excuse
        // another with the same value.
        if (attribute.isFromStyle || _context->readValues.contains(&attribute.value)) continue;
        ReportMistake(fmt::format("nothing reads \"{}\"", attribute.key));
    }
}

void Properties::ReportMissingComponent(const SceneObject& object, const std::type_info& type) const {
    ReportMistake(fmt::format("\"{}\" has no {}", object.name, ShortTypeName(type)));
}

}  // namespace glacet
