/// The bind table of one template instance: its named elements, by keys such as "Close_Button.Button".
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace glacet {

/// The kind, in a bind key, of an element's own object. A component's kind is the name of its class.
inline constexpr std::string_view kObjectBindKind = "Go";

struct UiBindInfo {
    std::string BindKey;
    Handle<SceneObject> object;
    /// Null where the key stands for the object itself.
    Handle<Component> component;
};

class UiBindContext {
public:
    using Table = std::map<std::string, UiBindInfo, std::less<>>;

    [[nodiscard]] bool IsExistBindKey(std::string_view bindKey) const {
        return _contextDic.contains(bindKey);
    }
    /// Of two entries with one key the first is kept, and the second logged as an error.
    void Register(const UiBindInfo& comp);
    /// A missing key is logged as an error, and gives null.
    [[nodiscard]] const UiBindInfo* Get(std::string_view bindKey) const;

    [[nodiscard]] std::size_t Count() const { return _contextDic.size(); }
    [[nodiscard]] const Table& Dic() const { return _contextDic; }

private:
    Table _contextDic;
};

class IUiBind {
public:
    virtual ~IUiBind() = default;
    virtual void BindUiComponent(UiBindContext& context) = 0;
};

}  // namespace glacet
