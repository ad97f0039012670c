#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Korvane::Core {

/// The name (which is also the namespace) and version of one package of the library.
struct PackageInfo {
    std::string_view PackageName;
    std::string_view PackageVersion;
};

/// Every package, in the order in which analytics reports them.
inline constexpr auto Packages = std::to_array<PackageInfo>({
    {"Korvane.Kdk.Services.Track", "1.0.0"},
    {"Korvane.Kdk.Services.Log", "2.0.3"},
    {"Korvane.Kdk.Services.Varo", "1.1.16"},
    {"Korvane.Kdk.Services.Compliance", "0.1.1"},
    {"Korvane.Kdk.Services.Common", "2.1.1"},
    {"Korvane.Metrics.KTrack", "1.0.2"},
    {"Korvane.Metrics.Analytics", "1.0.2"},
    {"Korvane.Core.KLogger", "1.2.1"},
    {"Korvane.Core.KLogger.Engine", "1.2.0"},
    {"Korvane.Core.WebSocket", "1.0.7"},
    {"Korvane.Core.EngineUtil", "2.0.2"},
    {"Korvane.Core.Tasks", "2.0.2"},
    {"Korvane.Core.Tasks.Engine", "2.0.2"},
    {"Korvane.Core.PluginUtil", "1.0.5"},
    {"Korvane.Core.Platform", "0.3.1"},
    {"Korvane.Core.Platform.Engine", "0.3.1"},
    {"Korvane.Core.Net", "2.0.3"},
    {"Korvane.Core.Net.Engine", "2.0.3"},
    {"Korvane.Core.JsonUtil", "1.0.23"},
    {"Korvane.Core.ErrorHandling", "0.5.12"},
    {"Korvane.Core.Util", "2.0.4"},
    {"Korvane.Core.CustomCoroutines", "1.1.19"},
    {"Korvane.Core.CustomCoroutines.Engine", "1.1.19"},
});

constexpr std::optional<PackageInfo> FindPackage(std::string_view packageName) {
    for (const PackageInfo& package : Packages) {
        if (package.PackageName == packageName) return package;
    }
    return std::nullopt;
}

}  // namespace Korvane::Core
