#include "core/util/FileUtil.h"

#include <cerrno>
#include <vector>

#include "base/Files.h"

namespace Korvane::Core::Util::FileUtil {
namespace {

void Walk(const std::filesystem::path& folder, const std::function<void(const std::filesystem::path&)>& visit) {
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> subfolders;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (entry.is_directory() ? subfolders : files).push_back(entry.path());
    }
    for (const auto& file : files) visit(file);
    for (const auto& subfolder : subfolders) Walk(subfolder, visit);
}

}  // namespace

ErrorHandling::Result<std::string> RecurseFiles(const std::filesystem::path& folderPath,
                                                const std::optional<Base::Regex>& pattern,
                                                const std::function<void(const std::string&)>& action) {
    using Outcome = ErrorHandling::Result<std::string>;
    try {
        Walk(folderPath, [&](const std::filesystem::path& file) {
            if (!pattern || pattern->IsMatch(file.string())) action(file.generic_string());
        });
    } catch (...) {
        return Outcome::Error("Could not recurse files.", std::nullopt, std::nullopt, std::current_exception());
    }
    return Outcome::Success();
}

std::string ReadAllBytes(const std::filesystem::path& path) {
    std::optional<std::string> bytes = Base::ReadFile(path);
    if (!bytes) throw Base::IOException("Cannot read " + path.string(), ENOENT);
    return std::move(*bytes);
}

void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes) {
    Base::ReplaceFile(path, bytes);
}

}  // namespace Korvane::Core::Util::FileUtil
