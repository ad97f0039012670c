/*
 * Builds the table of things that can stand in a file's place, each with a function that makes it
 * at a given path.
 */
#include "support/base/OddFiles.h"

#include <array>
#include <system_error>

#include <sys/stat.h>

#include "base/Files.h"

namespace Testing {

std::span<const OddFile> OddFiles() {
    namespace fs = std::filesystem;
    // Static, so that the returned span stays valid after the call. The lambdas capture nothing
    // and so convert to plain function pointers.
    static constexpr std::array files{
        OddFile{"fifo",
                [](const fs::path& path, std::size_t) {
                    // Opening a pipe for reading normally blocks until a writer comes.
                    if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0) {
                        throw std::system_error(errno, std::generic_category(), "mkfifo");
                    }
                }},
        OddFile{"link to /dev/zero", [](const fs::path& path, std::size_t) { fs::create_symlink("/dev/zero", path); }},
        OddFile{"oversized",
                [](const fs::path& path, std::size_t maxBytes) {
                    // Creates the file first, because `resize_file` needs an existing one. A limit
                    // of 100 gives a size of 101.
                    Base::OutputFile(path, Base::OutputFile::Mode::Truncate).Write("x");
                    fs::resize_file(path, maxBytes + 1);  // Sparse, so a large limit costs no disk.
                }},
        OddFile{"directory", [](const fs::path& path, std::size_t) { fs::create_directory(path); }},
    };
    return files;
}

}  // namespace Testing
