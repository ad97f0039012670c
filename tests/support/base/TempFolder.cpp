/*
 * Makes a uniquely named folder under the system's temporary path and removes it in the
 * destructor.
 */
#include "support/base/TempFolder.h"

#include <cerrno>
#include <cstdlib>

#include "base/Exception.h"

namespace Testing {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "skerrow-test-XXXXXX";
    // `mkdtemp` replaces the X's in `name` itself, so the path is taken only afterwards.
    if (!mkdtemp(name.data())) throw Base::IOException("Cannot make a temporary folder", errno);
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Testing
