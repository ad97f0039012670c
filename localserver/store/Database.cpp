/*
 * Wraps one SQLite connection. The constructor creates the file if it is absent, opens it and
 * takes the lock; Run then prepares, binds, steps and finalizes one statement and gives its rows
 * as text. The statuses of these calls go through Check, which turns a failure into an exception
 * that names the file.
 */
#include "localserver/store/Database.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace LocalServer {
namespace {

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must outlive the
    // statement. Temporaries in the caller's argument list do, as they last until Run returns.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // An SQL NULL comes as a null pointer and reads as empty text.
        row.emplace_back(text ? text : "");
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _file(file), _handle(nullptr, sqlite3_close) {
    if (!_file.empty()) CreatePrivately();

    sqlite3* handle = nullptr;
    const int status = sqlite3_open(_file.empty() ? ":memory:" : std::filesystem::absolute(_file).c_str(), &handle);
    // Owned before the check, because a failed open can still leave a handle that holds the error
    // message and must be closed.
    _handle.reset(handle);
    Check(status);

    // The lock is taken now and kept, so that a second server on the same folder stops at its start.
    Run("PRAGMA locking_mode = EXCLUSIVE");
    Run("PRAGMA journal_mode = WAL");
    // In exclusive mode the lock that this empty transaction takes is not given back by its
    // COMMIT.
    Run("BEGIN EXCLUSIVE");
    Run("COMMIT");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
    // Finalizes the statement also when a Check below throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        Check(std::visit([&](auto value) { return Bind(statement, ++index, value); }, parameter));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(status);
    return rows;
}

void Database::Fail(std::string_view reason) const {
    throw std::runtime_error("cannot use the database " + _file.string() + ": " + std::string(reason));
}

void Database::CreatePrivately() const {
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    if (error) Fail(error.message());

    // An existing file is not opened here: closing it would release the locks that this process holds on it.
    const int descriptor = open(_file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The new file now exists with mode 0600, so SQLite opens it rather than creating it with its
    // own default mode.
    if (descriptor >= 0) {
        close(descriptor);
    } else if (errno != EEXIST) {
        Fail(std::generic_category().message(errno));
    }
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) Fail(sqlite3_errmsg(_handle.get()));
}

}  // namespace LocalServer
