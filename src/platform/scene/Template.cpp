/*
 * Turns an expanded template into scene objects with configured components. `Instantiate` builds
 * one root and `InstantiateScene` one for each child of the scene element, both through a
 * `Builder`. `AddRoot` creates the objects and attaches components made by the registered makers,
 * and `Finish` then configures the components and activates the roots. Roots stay inactive until
 * that last step, so no component wakes half built.
 */
#include "platform/scene/Template.h"

#include <algorithm>
#include <array>

#include "platform/core/RuntimeLocal.h"
#include "platform/scene/TemplateNode.h"

namespace glacet {
namespace {

// From an element's tag to the maker of its component. A tag must be registered before a template
// that uses it is built.
RuntimeLocal<std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>>> componentMakers;

// Fractions of the parent's rectangle. Where `min` and `max` differ on an axis, the object
// stretches along it.
struct Anchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// The y axis points up, so the top is 1. The centre has to stay first, because `ReadAnchor` falls
// back on the first entry.
constexpr std::array<Anchor, 16> kAnchors{{
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
}};

// A known name wins; otherwise the value is read as numbers. Two give a point, and four give the
// lower left and then the upper right: 0 0 1 0.5 holds on to the lower half of the parent.
Anchor ReadAnchor(const Properties& properties) {
    const std::string name = properties.String("anchor", "center");
    const auto* named = std::ranges::find(kAnchors, name, &Anchor::name);
    if (named != kAnchors.end()) return *named;

    const std::vector<float> n = properties.Numbers("anchor");
    if (n.size() == 2) return {.min = {n[0], n[1]}, .max = {n[0], n[1]}};
    if (n.size() == 4) return {.min = {n[0], n[1]}, .max = {n[2], n[3]}};
    if (!n.empty()) properties.ReportMistake("an anchor takes two or four numbers");
    return kAnchors.front();
}

// Replaces the offsets on stretched axes only; on the others, size and position stay as they were.
// Right and top are negated because those offsets count outwards from the upper right anchor. A
// margin of 10 on each side gives a `sizeDelta` of -20, so a parent 200 wide leaves 180.
void ApplyMargin(Transform& transform, Insets margin) {
    Vec2 min = transform.OffsetMin();
    Vec2 max = transform.OffsetMax();
    if (transform.anchorMin.x != transform.anchorMax.x) {
        min.x = margin.left;
        max.x = -margin.right;
    }
    if (transform.anchorMin.y != transform.anchorMax.y) {
        min.y = margin.bottom;
        max.y = -margin.top;
    }
    transform.SetOffsets(min, max);
}

Transform ReadTransform(const Properties& properties) {
    std::vector<float> position = properties.Numbers("pos");
    if (position.size() == 1 || position.size() > 3)
        properties.ReportMistake("pos takes two or three numbers");
    // Fills what is missing with zeros, so two numbers mean a depth of 0. After a reported
    // mistake, the first three numbers are still used.
    position.resize(3);
    const Anchor anchor = ReadAnchor(properties);

    Transform transform{.position = {position[0], position[1], position[2]},
                        .scale = properties.Vector("scale", {1, 1}),
                        .rotation = properties.Float("rotation"),
                        .anchorMin = anchor.min,
                        .anchorMax = anchor.max,
                        .pivot = properties.Vector("pivot", {0.5f, 0.5f}),
                        .sizeDelta = properties.Vector("size")};
    // Comes last, since it needs the anchors and pivot, and overrides `pos` and `size` along
    // stretched axes.
    if (properties.Has("margin")) ApplyMargin(transform, properties.Edges("margin"));
    return transform;
}

/// Builds in three passes, so that references find their objects and `Awake` finds everything configured.
class Builder {
public:
    explicit Builder(std::string_view path) : _context{.path = std::string(path)} {}

    SceneObject* AddRoot(const TemplateNode& node, SceneObject* parent) {
        // Inactive whatever the template says, which keeps all below it asleep while it is filled.
        SceneObject* root = SceneObject::Create("", parent, false);
        _context.roots.push_back(root);
        if (Fill(*root, node)) _activeRoots.push_back(root);
        return root;
    }

    void Finish() {
        // References can be looked up now that every object exists. Unread attributes can only be
        // told after `Configure` has read its own.
        for (const auto& [component, properties] : _unconfigured) {
            component->SetEnabled(properties.Bool("enabled", true));
            component->Configure(properties);
            properties.ReportUnreadAttributes();
        }
        SceneObject::ActivateTogether(_activeRoots);
    }

private:
    /// Returns whether the object is to be active.
    bool Fill(SceneObject& object, const TemplateNode& node) {
        const Properties properties(node, object, _context);
        object.name = properties.String("name");
        object.transform = ReadTransform(properties);
        object.opacity = properties.Float("opacity", 1);
        const bool isActive = properties.Bool("active", true);
        properties.ReportUnreadAttributes();

        // Components before child objects, so that a parent's components are configured ahead of
        // those further down.
        for (const TemplateNode& child : node.children) {
            if (!child.IsObject()) AddComponent(object, child);
        }
        for (const TemplateNode& child : node.children) {
            if (!child.IsObject()) continue;
            SceneObject* made = SceneObject::Create("", &object);
            // Wakes nothing yet, because the root above is still inactive.
            made->SetActive(Fill(*made, child));
        }
        return isActive;
    }

    void AddComponent(SceneObject& object, const TemplateNode& node) {
        const Properties properties(node, object, _context);
        const auto maker = componentMakers->find(node.tag);
        // The element is left out together with everything inside it, and building goes on.
        if (maker == componentMakers->end()) return properties.ReportMistake("there is no such component");
        _unconfigured.emplace_back(object.Attach(maker->second()), properties);
    }

    Properties::Context _context;
    std::vector<SceneObject*> _activeRoots;
    // The `Properties` point into the template's nodes and to `_context`, so the nodes must
    // outlive `Finish` and the builder must stay where it is.
    std::vector<std::pair<Component*, Properties>> _unconfigured;
};

}  // namespace

SceneObject* Instantiate(std::string_view path, SceneObject* parent, const TemplateArguments& arguments) {
    const auto node = ExpandTemplate(path, arguments);
    if (!node) return nullptr;
    Builder builder(path);
    SceneObject* root = builder.AddRoot(*node, parent);
    builder.Finish();
    return root;
}

void InstantiateScene(std::string_view path) {
    const auto scene = ExpandTemplate(path, {});
    if (!scene) return ReportTemplateMistake(path, "there is no such scene");
    Builder builder(path);
    // One builder for all roots, so that references can cross from one to another and all wake
    // together.
    for (const TemplateNode& child : scene->children) builder.AddRoot(child, nullptr);
    builder.Finish();
}

void RegisterComponent(std::string name, std::function<std::unique_ptr<Component>()> make) {
    // A later registration under the same name replaces the earlier one.
    componentMakers->insert_or_assign(std::move(name), std::move(make));
}

}  // namespace glacet
