/*
 * Keeps integers, reals and texts by key in memory and mirrors them in a SQLite file. The
 * constructor loads an existing file into `_values`; after that, reads are answered from this map
 * alone, and changes go both to the map and through `Persist` to the file. `Persist` opens the
 * database if it is not open yet, so a store that is never changed creates no file. A failed write
 * is logged, and the change in memory stands.
 */
#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>

#include "platform/core/Log.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/storage/Files.h"

namespace glacet {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Value = KeyValueStore::Value;

constexpr int kBusyMilliseconds = 200;

// With a write-ahead log a change survives a kill at once, without waiting for the disk.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entry (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

void Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, index, *real);
    } else {
        const auto& text = std::get<std::string>(value);
        // SQLITE_STATIC makes SQLite use the text without a copy, so it must outlive the
        // statement's run; the arguments of `Persist` do.
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    // An empty value comes back as a null pointer with length 0, and the range from null to null
    // makes an empty text. The length also keeps zero bytes inside a text.
    return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

Value ValueAt(sqlite3_stmt* row, int column) {
    // The `value` column has no declared type, so SQLite keeps each value in the type in which it
    // was bound.
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return TextAt(row, column);
    }
}

std::filesystem::path InDataDir(const char* name) {
    // Without a data folder the path stays empty: nothing is loaded and `Persist` returns at once,
    // so the store lives in memory only. A bare name would land in the working directory.
    return Files::DataDir().empty() ? std::filesystem::path() : Files::DataDir() / name;
}

struct Stores {
    KeyValueStore preferences{InDataDir("preferences.db")};
    KeyValueStore saveGame{InDataDir("savegame.db")};
};

RuntimeLocal<Stores> stores;

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file)
    : _file(std::move(file)), _database(nullptr, sqlite3_close) {
    if (!Files::Exists(_file)) return;
    int result = Open();
    if (result == SQLITE_OK) result = Load();
    if (result == SQLITE_OK) return;
    LogWarning("{} cannot be read: {}", _file.string(), sqlite3_errstr(result));
    // A file that is only locked or out of reach may be sound, and is left where it is.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) SetAside();
}

template <class Stored, class Result>
Result KeyValueStore::Get(std::string_view key, Result fallback) const {
    const auto entry = _values.find(key);
    // The type must match as well: a key that holds the integer 3 gives `GetFloat` its fallback,
    // not 3.
    const Stored* value = entry == _values.end() ? nullptr : std::get_if<Stored>(&entry->second);
    return value ? static_cast<Result>(*value) : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Get<std::int64_t>(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Get<double>(key, fallback);
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    return Get<std::int64_t>(key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key, std::string(fallback));
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // An equal value costs no write. Integer 1 and real 1.0 count as different, for the variant
    // compares the type first.
    if (entry != _values.end() && entry->second == value) return;
    // This copies `value`, so it has to come before the line that moves it away.
    Persist("INSERT OR REPLACE INTO entry VALUES (?, ?)", {std::string(key), value});
    _values.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::Delete(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) Persist("DELETE FROM entry WHERE key = ?", {std::string(key)});
}

void KeyValueStore::DeleteAll() {
    _values.clear();
    // Runs even when the map is empty, since a file that was locked at the start may hold rows
    // that were not loaded.
    Persist("DELETE FROM entry", {});
}

int KeyValueStore::Open() {
    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    sqlite3* database = nullptr;
    int result = sqlite3_open(_file.c_str(), &database);
    // `sqlite3_open` can give a handle even when it fails, and that handle must be closed too.
    _database.reset(database);
    if (result == SQLITE_OK) result = sqlite3_busy_timeout(database, kBusyMilliseconds);
    if (result == SQLITE_OK) result = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) _database.reset();
    return result;
}

int KeyValueStore::Load() {
    const Statement rows = Prepare(_database.get(), "SELECT key, value FROM entry");
    if (!rows) return sqlite3_errcode(_database.get());
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        _values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void KeyValueStore::SetAside() {
    _database.reset();
    _values.clear();
    const std::string name = _file.string();
    std::error_code ignored;
    std::filesystem::rename(_file, name + ".corrupt", ignored);
    // The companions belong to the old database; left in place, they could be taken for those of a
    // new file with the same name.
    for (const char* companion : {"-wal", "-shm"}) Files::Delete(name + companion);
}

void KeyValueStore::Persist(const char* sql, std::initializer_list<Value> arguments) {
    if (_file.empty()) return;
    int result = _database ? SQLITE_OK : Open();
    if (result == SQLITE_OK) {
        const Statement statement = Prepare(_database.get(), sql);
        int index = 0;
        for (const Value& argument : arguments) Bind(statement.get(), ++index, argument);
        result = statement ? sqlite3_step(statement.get()) : sqlite3_errcode(_database.get());
    }
    // An INSERT or DELETE ends in SQLITE_DONE, even when no row matched. A failed `Open` gets here
    // with its own code.
    if (result != SQLITE_DONE) LogError("{} cannot be written: {}", _file.string(), sqlite3_errstr(result));
}

KeyValueStore& Preferences() {
    return stores->preferences;
}

KeyValueStore& SaveGame() {
    return stores->saveGame;
}

}  // namespace glacet
