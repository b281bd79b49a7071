/// The SQLite database of all the servers. Values reach a statement only as bound parameters, and a
/// statement that fails throws `std::runtime_error`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace glacet::standin::backend {

/// One result row, read by column number.
struct Row {
    std::vector<std::string> texts;
    std::vector<std::int64_t> integers;
};

class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Values = std::initializer_list<Value>;

    /// Opens or creates the file; an empty path means memory. A file that is no database is set aside.
    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Rows(const char* sql, Values values = {});
    void Run(const char* sql, Values values = {}) { Rows(sql, values); }
    /// The first column of the first row.
    std::optional<std::int64_t> Number(const char* sql, Values values = {});

    /// Keeps what `work` changed, unless it throws.
    template <class Work>
    auto Transact(const Work& work) {
        Run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            Run("COMMIT");
            return result;
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    int Open(const std::filesystem::path& file);
    void RollBack() noexcept;
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace glacet::standin::backend
