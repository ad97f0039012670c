/*
 * Picks, creates and locks the folder that holds the application's data. The constructor makes the
 * path absolute, creates the folder, opens a lock file in it and takes an exclusive lock; the
 * destructor gives that lock up.
 */
#include "engine/host/DataFolder.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/Exception.h"
#include "base/Format.h"

namespace Engine {
namespace {

/// The XDG rules ignore a relative path.
std::filesystem::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path) : _path(std::filesystem::absolute(path)) {
    std::error_code error;
    // True only when a folder was made here, so the permissions of one that existed before stay as
    // they were.
    if (std::filesystem::create_directories(_path, error)) {
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, error);
    }

    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, and with it
    // the lock.
    _lockFile = open((_path / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lockFile < 0) {
        const int reason = error ? error.value() : errno;
        throw Base::IOException(Base::Format("Cannot use the data folder {0}", _path.string()), reason);
    }
    // The lock goes with the open file, so a `.lock` left behind by a dead process blocks nobody.
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run after a throwing constructor.
        close(_lockFile);
        throw Base::InvalidOperationException(
            Base::Format("The data folder {0} is in use by another running copy", _path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_lockFile);
}

std::filesystem::path DataFolder::DefaultFor(std::string_view applicationName) {
    if (const auto data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / applicationName;
    if (const auto home = AbsolutePathIn("HOME"); !home.empty()) return home / ".local/share" / applicationName;
    throw Base::InvalidOperationException("There is no data folder, as neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace Engine
