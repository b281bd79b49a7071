/// Small values that outlive the run. Reads come from memory; a change is in the file when its call returns,
/// so there is nothing to save. A file that is damaged is set aside as "<name>.corrupt", and the store starts
/// empty; one that cannot be written leaves the values in memory for this run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace glacet {

class KeyValueStore {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    /// The file is made by the first change. With an empty path nothing is kept.
    explicit KeyValueStore(std::filesystem::path file);

    [[nodiscard]] bool Has(std::string_view key) const { return _values.contains(key); }

    /// Each gives `fallback` when the key is missing or holds another kind of value. A flag is an integer.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] bool GetBool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    void Delete(std::string_view key);
    void DeleteAll();

private:
    template <class Stored, class Result>
    Result Get(std::string_view key, Result fallback) const;
    void Set(std::string_view key, Value value);

    /// These give an SQLite result code.
    int Open();
    int Load();
    void SetAside();
    void Persist(const char* sql, std::initializer_list<Value> arguments);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

/// The app's two stores, in its data folder: the engine's preferences and the save-game store.
KeyValueStore& Preferences();
KeyValueStore& SaveGame();

}  // namespace glacet
