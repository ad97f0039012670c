/*
 * Gathers facts about the machine from the environment, `uname`, `/proc` and a small file in the
 * data folder. `Describe` collects them once into a plain value, while the two memory queries read
 * `/proc` anew at each call. Facts that cannot be found come out empty or 0 instead of as errors.
 */
#include "engine/host/Device.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include <sys/utsname.h>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace Engine {
namespace {

/// The number of a line such as "MemTotal:  16384 kB"; 0 when there is none.
double MegabytesIn(const char* file, std::string_view label) {
    // Goes word by word, so the label must match a whole word, colon included. "MemTotal: 16384
    // kB" gives 16384 / 1024 = 16. A file that does not open ends the loop at once.
    std::ifstream lines(file);
    for (std::string word; lines >> word;) {
        if (double kilobytes = 0; word == label && lines >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first variable that is not empty decides. "en_US.UTF-8" is cut at the dot and becomes
// "en-US"; "C.UTF-8" is cut to "C", which ends the search with an empty result.
std::string CurrentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view value = Variable(name);
        const std::string_view locale = value.substr(0, value.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX") break;
        if (!locale.empty()) return Base::ReplaceAll(locale, "_", "-");
    }
    return {};
}

// TZ goes before the system's setting. A link to "/usr/share/zoneinfo/Europe/Oslo" gives
// "Europe/Oslo", as does a TZ of ":Europe/Oslo". An absolute path outside a zoneinfo folder names
// no zone and gives an empty string.
std::string CurrentTimeZone() {
    constexpr std::string_view Folder = "zoneinfo/";
    std::string zone(Variable("TZ"));
    std::error_code ignored;
    if (zone.empty()) zone = std::filesystem::read_symlink("/etc/localtime", ignored).string();
    if (zone.starts_with(':')) zone.erase(0, 1);
    if (const size_t folder = zone.find(Folder); folder != std::string::npos)
        return zone.substr(folder + Folder.size());
    return zone.starts_with('/') ? "" : zone;
}

std::string ReadOrMakeInstallId(const std::filesystem::path& file) {
    // It goes into requests and their headers, which a damaged one would spoil for good.
    std::string stored(Base::Trim(Base::ReadFile(file).value_or("")));
    // Anything but lower-case hex digits and dashes makes the stored id void, and a new one
    // replaces it in the file.
    if (!stored.empty() && stored.find_first_not_of("0123456789abcdef-") == std::string::npos) return stored;
    std::string id = Base::NewGuid();
    Base::ReplaceFile(file, id + "\n");
    return id;
}

}  // namespace

Device Device::Describe(const std::filesystem::path& dataFolder) {
    utsname system{};
    uname(&system);
    return {
        .InstallId = ReadOrMakeInstallId(dataFolder / "install-id"),
        .OperatingSystem = Base::Format("{0} {1}", std::string(system.sysname), std::string(system.release)),
        .Model = Base::Format("PC ({0})", std::string(system.machine)),
        .Locale = CurrentLocale(),
        .TimeZone = CurrentTimeZone(),
        .MemoryMB = Base::TruncateToInt<int>(MegabytesIn("/proc/meminfo", "MemTotal:")),
    };
}

double Device::UsedMemoryMB() {
    return MegabytesIn("/proc/self/status", "VmRSS:");
}

double Device::AvailableMemoryMB() {
    return MegabytesIn("/proc/meminfo", "MemAvailable:");
}

}  // namespace Engine
