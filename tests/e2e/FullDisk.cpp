#include "e2e/FullDisk.h"

#include <cerrno>
#include <mutex>
#include <string>

#include <sys/types.h>

namespace Testing {
namespace {

std::mutex folderMutex;
std::string fullFolder;

void SetFullFolder(std::string folder) {
    const std::lock_guard lock(folderMutex);
    fullFolder = std::move(folder);
}

bool IsOnFullDisk(int descriptor) {
    const std::lock_guard lock(folderMutex);
    if (fullFolder.empty()) return false;
    std::error_code ignored;
    const auto file = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
    return file.string().starts_with(fullFolder);
}

}  // namespace

FullDisk::FullDisk(const std::filesystem::path& folder) {
    SetFullFolder(std::filesystem::canonical(folder) / "");
}

FullDisk::~FullDisk() {
    SetFullFolder("");
}

}  // namespace Testing

// The linker chooses these names: it sends the program's calls of write() to the second, and the first to the system.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" ssize_t __real_write(int descriptor, const void* bytes, size_t count);

extern "C" ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    if (!Testing::IsOnFullDisk(descriptor)) return __real_write(descriptor, bytes, count);
    errno = ENOSPC;
    return -1;
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
