/// The names of all piece, effect and item clips, from when each had an object registered under it. None has
/// any more, and nothing calls this.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace glacet {

class ClipFactory {
public:
    ClipFactory();
    static ClipFactory& getInstance();

    [[nodiscard]] const std::vector<std::string>& ClassList() const { return _classList; }
    /// Both throw `std::out_of_range` for a name that is not registered.
    [[nodiscard]] SceneObject* getDefinition(const std::string& name) const { return _map.at(name); }
    [[nodiscard]] SceneObject* getClip(const std::string& name) const { return getDefinition(name); }
    /// The names that are registered.
    [[nodiscard]] std::vector<std::string> getWholeClipList() const;

private:
    void AddPiece(std::string_view code);
    void AddNumbered(std::string_view name, std::string_view infix, int count);

    std::vector<std::string> _classList;
    std::map<std::string, Handle<SceneObject>> _map;
};

}  // namespace glacet
