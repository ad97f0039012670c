#include "base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Exception.h"

namespace Base {
namespace {

[[noreturn]] void Fail(const char* action, const std::filesystem::path& path, int errorNumber = errno) {
    throw IOException(std::string("Cannot ") + action + " " + path.string(), errorNumber);
}

struct Closer {
    int Descriptor;
    ~Closer() {
        if (Descriptor >= 0) close(Descriptor);
    }
};

void WriteAll(int descriptor, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            Fail("write", path);
        }
    }
}

/// The empty regular file where a replacement is written first. Anything else there would fail every save (a
/// directory), hold it up for good (a pipe) or write through a link elsewhere, so it is set aside once and made anew.
/// A file that was there already with a second name counts as a link: emptying and writing it would change the other
/// file too. One made here has no other name, whatever count the file system reports for it.
int OpenTemporary(const std::filesystem::path& temporary) {
    constexpr int Flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    for (bool isSetAside = false;; isSetAside = true) {
        const int made = open(temporary.c_str(), Flags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        if (made >= 0) return made;
        // With the odd one set aside or gone, only a file made here will do.
        if (errno != EEXIST || isSetAside) Fail("open", temporary);

        Closer file{open(temporary.c_str(), Flags)};
        // Gone since it was found, it leaves nothing to set aside.
        if (file.Descriptor < 0 && errno == ENOENT) continue;
        if (file.Descriptor < 0 && errno != EISDIR && errno != ELOOP && errno != ENXIO) Fail("open", temporary);
        if (file.Descriptor >= 0) {
            struct stat status {};
            if (fstat(file.Descriptor, &status) != 0) Fail("open", temporary);
            if (S_ISREG(status.st_mode) && status.st_nlink == 1) {
                if (ftruncate(file.Descriptor, 0) != 0) Fail("open", temporary);
                return std::exchange(file.Descriptor, -1);
            }
        }
        if (!SetAsideAsDamaged(temporary)) {
            throw IOException("Cannot write " + temporary.string() + ", which is not a regular file", EINVAL);
        }
    }
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path path, Mode mode)
    : _path(std::move(path)),
      _descriptor(open(_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC),
                       S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) Fail("open", _path);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    OutputFile taken(std::move(other));
    std::swap(_path, taken._path);
    std::swap(_descriptor, taken._descriptor);
    return *this;
}

OutputFile::~OutputFile() {
    if (_descriptor >= 0) close(_descriptor);
}

void OutputFile::Write(std::string_view bytes) {
    WriteAll(_descriptor, bytes, _path);
}

void OutputFile::Sync() {
    if (fsync(_descriptor) != 0) Fail("write", _path);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) Fail("open", path);

    std::string content;
    char chunk[16 * 1024];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) content.append(chunk, count);
    if (std::ferror(file.get())) Fail("read", path);
    return content;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0 && errno == ENOENT) return std::nullopt;
    if (descriptor < 0) Fail("open", path);
    const Closer closer{descriptor};

    struct stat status {};
    if (fstat(descriptor, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode))
        throw IOException("Cannot read " + path.string() + ", which is not a regular file", EINVAL);
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) Fail("read all of", path, EFBIG);

    // The file may grow while it is read, so the limit holds for the reading too.
    std::string content(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t length = 0;
    while (length < content.size()) {
        const ssize_t count = read(descriptor, content.data() + length, content.size() - length);
        if (count == 0) break;
        if (count > 0) {
            length += static_cast<std::size_t>(count);
            if (length > maxBytes) Fail("read all of", path, EFBIG);
            if (length == content.size()) content.resize(std::min(content.size() * 2, maxBytes + 1));
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    content.resize(length);
    return content;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                              const std::function<std::filesystem::path(int)>& nameOf) {
    for (int number = 0;; ++number) {
        const std::filesystem::path target = nameOf(number);
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        if (errno == EEXIST) continue;
        if (errno != EINVAL) return std::nullopt;

        // A file system that cannot rename without replacing: look first, as closely as it allows.
        struct stat status {};
        if (lstat(target.c_str(), &status) == 0) continue;
        if (errno != ENOENT || std::rename(path.c_str(), target.c_str()) != 0) return std::nullopt;
        return target;
    }
}

std::optional<std::filesystem::path> SetAsideAsDamaged(const std::filesystem::path& path) {
    return SetAside(path, [&](int number) { return path.string() + ".damaged-" + std::to_string(number + 1); });
}

std::filesystem::path TemporaryFileOf(const std::filesystem::path& path) {
    return path.string() + ".tmp";
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path temporary = TemporaryFileOf(path);
    const Closer file{OpenTemporary(temporary)};
    try {
        WriteAll(file.Descriptor, content, temporary);
        if (fsync(file.Descriptor) != 0) Fail("write", temporary);
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const IOException&) {
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace Base
