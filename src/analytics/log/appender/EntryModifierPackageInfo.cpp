#include "analytics/log/appender/EntryModifierPackageInfo.h"

#include "core/collections/AutoCache.h"
#include "core/collections/CollectionsUtil.h"

namespace Korvane::Kdk::Services::Log {
namespace {

Core::PackageInfo FindEnclosingPackage(std::string_view name) {
    for (auto dot = name.rfind('.'); dot != std::string_view::npos; dot = name.rfind('.')) {
        name = name.substr(0, dot);
        if (const auto package = Core::FindPackage(name)) return *package;
    }
    return {};
}

Core::Util::AutoCache<std::string, Core::PackageInfo>& Cache() {
    static Core::Util::AutoCache<std::string, Core::PackageInfo> cache(FindEnclosingPackage);
    return cache;
}

}  // namespace

void EntryModifierPackageInfo::Modify(LogFields& entry) {
    const auto package = LogNameToPackageInfoCache::GetInfo(Core::Util::CollectionsUtil::GetString(entry, "logName"));
    if (package.PackageName.empty()) return;
    entry["PackageName"] = package.PackageName;
    entry["PackageVersion"] = package.PackageVersion;
}

Core::PackageInfo LogNameToPackageInfoCache::GetInfo(const std::string& logName) {
    return Cache().GetOrCache(logName);
}

void LogNameToPackageInfoCache::Flush() {
    Cache().Flush();
}

}  // namespace Korvane::Kdk::Services::Log
