#include "standin/backend/store/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace glacet::standin::backend {
namespace {

// Two copies of the game may share a data folder.
constexpr int kBusyMilliseconds = 2000;

// Times are Unix seconds and days are counted from the epoch. Syncing is off while the empty tables are
// made, as it would take most of the first start; after that a commit survives the death of the process.
constexpr const char* kSetUp = R"sql(
PRAGMA synchronous = OFF;
PRAGMA journal_mode = WAL;
PRAGMA foreign_keys = ON;
BEGIN;
CREATE TABLE IF NOT EXISTS account (
    mid INTEGER PRIMARY KEY AUTOINCREMENT, provider TEXT, identifier TEXT, created INT, delete_at INT DEFAULT 0,
    level INT DEFAULT 1, coins INT DEFAULT 0, gems INT DEFAULT 0, payments INT DEFAULT 0, plays INT DEFAULT 0,
    playing INT DEFAULT 0, free_boosters INT DEFAULT 0, spare_keys INT DEFAULT 0, key_wait_start INT DEFAULT 0,
    legacy_uploaded INT DEFAULT 0,
    UNIQUE (provider, identifier));
CREATE TABLE IF NOT EXISTS trusted_device (
    mid INT REFERENCES account ON DELETE CASCADE, device TEXT, PRIMARY KEY (mid, device)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS level_result (
    mid INT REFERENCES account ON DELETE CASCADE, gid INT, best_score INT, stars INT, tries INT, played INT,
    UNIQUE (mid, gid));
CREATE TABLE IF NOT EXISTS game_end (
    mid INTEGER PRIMARY KEY REFERENCES account ON DELETE CASCADE, gid INT, result TEXT, score INT, reward INT);
CREATE TABLE IF NOT EXISTS item (
    mid INT REFERENCES account ON DELETE CASCADE, iid INT, count INT, PRIMARY KEY (mid, iid)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS stage_key (mid INT REFERENCES account ON DELETE CASCADE, stage INT, sender TEXT);
CREATE TABLE IF NOT EXISTS gate (mid INT REFERENCES account ON DELETE CASCADE, tid INT, opened INT, UNIQUE (mid, tid));
CREATE TABLE IF NOT EXISTS message (mid INT REFERENCES account ON DELETE CASCADE, sender TEXT, type TEXT, box INT);
CREATE TABLE IF NOT EXISTS friend_bonus (
    mid INT REFERENCES account ON DELETE CASCADE, friend TEXT, ready INT, PRIMARY KEY (mid, friend)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS spin (mid INT REFERENCES account ON DELETE CASCADE, day INT, paid_with TEXT);
CREATE TABLE IF NOT EXISTS ad_charge (
    mid INT REFERENCES account ON DELETE CASCADE, offer INT, used INT, period_end INT,
    PRIMARY KEY (mid, offer)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS purchase (id INTEGER PRIMARY KEY, product TEXT, credited_to INT DEFAULT 0);
CREATE TABLE IF NOT EXISTS token_revocation (revoked INT);
COMMIT;
PRAGMA synchronous = NORMAL;
)sql";

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    const auto text = std::get<std::string_view>(value);
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.integers.push_back(sqlite3_column_int64(statement, column));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.texts.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    int result = Open(file);
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        _connection.reset();
        std::filesystem::rename(file, file.string() + ".damaged");
        result = Open(file);
    }
    if (result != SQLITE_OK) Fail();
}

int Database::Open(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    _connection.reset(connection);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    return sqlite3_exec(connection, kSetUp, nullptr, nullptr, nullptr);
}

std::vector<Row> Database::Rows(const char* sql, Values values) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) {
        if (Bind(prepared, ++index, value) != SQLITE_OK) Fail();
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    if (result != SQLITE_DONE) Fail();
    return rows;
}

std::optional<std::int64_t> Database::Number(const char* sql, Values values) {
    const std::vector<Row> rows = Rows(sql, values);
    if (rows.empty()) return std::nullopt;
    return rows.front().integers.front();
}

void Database::RollBack() noexcept {
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Fail() const {
    throw std::runtime_error(
        fmt::format("The backend's database failed: {}", sqlite3_errmsg(_connection.get())));
}

}  // namespace glacet::standin::backend
