/// A component's element of a template, as `Component::Configure` reads it. A value of the wrong form, a
/// reference that leads nowhere and an attribute that nobody reads are all reported as mistakes.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"

namespace glacet {

struct TemplateNode;

class Properties {
public:
    /// What one building of a template shares between its elements.
    struct Context {
        std::string path;
        std::vector<SceneObject*> roots;
        std::set<const std::string*> readValues;
    };

    Properties(const TemplateNode& node, SceneObject& object, Context& context)
        : _node(&node), _object(&object), _context(&context) {}

    [[nodiscard]] const std::string& Tag() const;
    [[nodiscard]] bool Has(std::string_view key) const { return Value(key) != nullptr; }

    /// "\n" in the template stands for a line break.
    [[nodiscard]] std::string String(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] int Int(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float Float(std::string_view key, float fallback = 0) const;
    [[nodiscard]] bool Bool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] Color Tint(std::string_view key, Color fallback = {}) const;
    /// Two numbers, or one for both.
    [[nodiscard]] Vec2 Vector(std::string_view key, Vec2 fallback = {}) const;
    /// Left, top, right and bottom, or one number for all.
    [[nodiscard]] Insets Edges(std::string_view key, Insets fallback = {}) const;
    [[nodiscard]] std::vector<float> Numbers(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> Words(std::string_view key) const;

    /// The enumerator whose name, in the order of the enumeration, is the value.
    template <class Enum>
    [[nodiscard]] Enum Choice(std::string_view key, std::initializer_list<std::string_view> names,
                              Enum fallback = {}) const {
        return static_cast<Enum>(IndexOf(key, names, static_cast<int>(fallback)));
    }

    /// The elements inside the component's own, such as the rows of a table.
    [[nodiscard]] std::vector<Properties> Children() const;

    /// The object that the attribute names or, without the attribute, the one named `key`. The search starts
    /// at the component's own object and widens, parent by parent, to the whole template.
    [[nodiscard]] SceneObject* Object(std::string_view key) const;
    /// The same, where there need not be one.
    [[nodiscard]] SceneObject* OptionalObject(std::string_view key) const;
    /// The objects that the attribute names or, without the attribute, the children of the one named `key`.
    [[nodiscard]] std::vector<SceneObject*> Objects(std::string_view key) const;

    /// The component of that class on `Object(key)`.
    template <class T>
    [[nodiscard]] T* Ref(std::string_view key) const {
        return ComponentOf<T>(Object(key));
    }

    template <class T>
    [[nodiscard]] T* OptionalRef(std::string_view key) const {
        return ComponentOf<T>(OptionalObject(key));
    }

    template <class T>
    [[nodiscard]] std::vector<T*> Refs(std::string_view key) const {
        std::vector<T*> components;
        for (SceneObject* object : Objects(key)) {
            if (T* component = ComponentOf<T>(object)) components.push_back(component);
        }
        return components;
    }

    void ReportMistake(std::string_view what) const;
    void ReportUnreadAttributes() const;

private:
    template <class T>
    T* ComponentOf(SceneObject* object) const {
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (object && !component) ReportMissingComponent(*object, typeid(T));
        return component;
    }

    template <class T, class Parser>
    T Parsed(std::string_view key, T fallback, Parser parse) const;
    [[nodiscard]] const std::string* Value(std::string_view key) const;
    [[nodiscard]] int IndexOf(std::string_view key, std::initializer_list<std::string_view> names,
                              int fallback) const;
    [[nodiscard]] SceneObject* Nearest(std::string_view name) const;
    [[nodiscard]] SceneObject* Required(std::string_view name) const;
    void ReportMissingComponent(const SceneObject& object, const std::type_info& type) const;

    const TemplateNode* _node;
    SceneObject* _object;
    Context* _context;
};

}  // namespace glacet
