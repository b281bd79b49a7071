/// The first component on the root of every screen and popup template: `<UiContext IsPopup="true"/>`. It
/// builds the instance's bind table when it wakes, before there is a controller.
#pragma once

#include <concepts>
#include <string_view>

#include "framework/ui/UiBindContext.h"

namespace glacet {

class UiContainer;

class UiContext final : public Component {
public:
    void Configure(const Properties& properties) override;

    [[nodiscard]] bool IsExist(std::string_view bindKey) const { return _context.IsExistBindKey(bindKey); }

    /// `T` is `SceneObject` for the kind "Go". A key that is missing, or stands for another class, is logged
    /// as an error and gives null.
    template <class T>
    [[nodiscard]] T* Get(std::string_view bindKey) const {
        const UiBindInfo* info = _context.Get(bindKey);
        if (!info) return nullptr;
        if constexpr (std::same_as<T, SceneObject>) {
            return info->object;
        } else {
            auto* target = dynamic_cast<T*>(info->component.Get());
            if (!target && info->object) ReportWrongClass(bindKey, typeid(T));
            return target;
        }
    }

    void Close() const;

    bool IsPopup = false;
    /// The container that owns this instance; null in a scene that shows the template by itself.
    UiContainer* Container = nullptr;

private:
    void Awake() override;
    static void ReportWrongClass(std::string_view bindKey, const std::type_info& wanted);

    UiBindContext _context;
};

}  // namespace glacet
