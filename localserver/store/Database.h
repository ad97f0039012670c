#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace LocalServer {

/// An SQLite file that only this user can read and only this process can use. Every failure throws.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    /// The columns of one row, as text.
    using Row = std::vector<std::string>;

    /// An empty path keeps the data in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with a parameter for each "?".
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

    /// Throws an error that names the file.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    void CreatePrivately() const;
    void Check(int status) const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

}  // namespace LocalServer
