#pragma once

#include <string>

namespace Korvane::Metrics::KTrack {

/// Names the application that the typed events come from.
struct KTrackSettings {
    struct Builder;

    std::string AppId;
    std::string AppVersion;
    bool DisableDataModelTwoTracking = false;  ///< For the application to read; the library does not.
};

/// Settings in the making.
struct KTrackSettings::Builder : KTrackSettings {
    Builder(std::string appId, std::string appVersion) : KTrackSettings{std::move(appId), std::move(appVersion)} {}
    explicit Builder(const KTrackSettings& settings) : KTrackSettings(settings) {}

    KTrackSettings Build() const { return *this; }
};

}  // namespace Korvane::Metrics::KTrack
