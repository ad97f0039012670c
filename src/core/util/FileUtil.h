#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Regex.h"
#include "core/results/Result.h"

namespace Korvane::Core::Util::FileUtil {

/// Calls `action` for each file whose path matches, a folder's own files before those of its subfolders.
/// Whatever the file system or the action throws ends the walk, and is returned as the error.
ErrorHandling::Result<std::string> RecurseFiles(const std::filesystem::path& folderPath,
                                                const std::optional<Base::Regex>& pattern,
                                                const std::function<void(const std::string&)>& action);

/// Both throw `Base::IOException`.
std::string ReadAllBytes(const std::filesystem::path& path);
void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Korvane::Core::Util::FileUtil
