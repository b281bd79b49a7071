/// The run's settings: every host, key and identifier. Values are texts under dotted keys; the defaults
/// are in `assets/data/settings.json`.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace glacet {

class Settings {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static Settings& Current();

    void Set(std::string key, std::string value) { _values[std::move(key)] = std::move(value); }
    [[nodiscard]] bool Has(std::string_view key) const { return _values.contains(key); }
    [[nodiscard]] const Values& All() const { return _values; }

    /// Each gives `fallback` when the key is missing or its value is not of that kind.
    [[nodiscard]] std::string String(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] int Int(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float Float(std::string_view key, float fallback = 0) const;
    [[nodiscard]] bool Bool(std::string_view key, bool fallback = false) const;

private:
    Values _values;
};

}  // namespace glacet
