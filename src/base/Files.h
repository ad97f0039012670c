#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// An open file that only its user may read. Writes go straight to the system. Failures throw `IOException`.
class OutputFile {
public:
    enum class Mode { Truncate, Append };

    OutputFile(std::filesystem::path path, Mode mode);
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    ~OutputFile();

    const std::filesystem::path& Path() const { return _path; }

    void Write(std::string_view bytes);

    /// Waits until what was written is on the disk.
    void Sync();

private:
    std::filesystem::path _path;
    int _descriptor;
};

/// The whole file, or none if there is no such file. Any other failure throws `IOException`.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The whole of a regular file of at most `maxBytes`, or none if there is no such file. Anything else in its place
/// (a directory, a pipe, a device, a longer file) throws `IOException` without waiting or reading it, as does any other
/// failure. A link is followed.
[[nodiscard]] std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Renames whatever is at `path` (a file, a link, a directory) to the first of `nameOf(0)`, `nameOf(1)`, ... that
/// nothing holds, so that one thing set aside never takes the place of another. None if it cannot be renamed.
[[nodiscard]] std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                                            const std::function<std::filesystem::path(int)>& nameOf);

/// Sets whatever is at `path` aside as `path` followed by ".damaged-1", or "-2" and so on while a name is taken.
[[nodiscard]] std::optional<std::filesystem::path> SetAsideAsDamaged(const std::filesystem::path& path);

/// Where `ReplaceFile` writes the new content before it takes the file's place.
[[nodiscard]] std::filesystem::path TemporaryFileOf(const std::filesystem::path& path);

/// Replaces a file so that a crash leaves either the old content or the new. Anything but a regular file where the
/// new content is written first is set aside as damaged. A failure throws `IOException`.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace Base
