#pragma once

#include "tracking/batched/BatchedTrackSettings.h"

namespace Korvane::Kdk::Services::Track {

/// Everything that shapes a tracking package.
struct TrackSettings {
    struct Builder;

    std::shared_ptr<Track::BatchedTrackSettings> BatchedTrackSettings;
    std::string StoragePath;                                           ///< Empty for the data folder.
    std::shared_ptr<StandardPropsStrategyBase> StandardPropsStrategy;  ///< Null for the usual one.
    std::string AppVersion;
    bool InitializeForServer = false;
    int TrackHeartbeatIntervalSecs = 0;
};

/// Settings in the making, which start with the usual queue sizes, flood limits and heartbeat.
struct TrackSettings::Builder {
    Builder();
    explicit Builder(const TrackSettings& settings);

    /// None without a storage path. Batched settings that fail to build are left out, which a package refuses.
    std::optional<TrackSettings> Build() const;

    std::optional<Track::BatchedTrackSettings::Builder> BatchedTrackSettings;
    std::optional<std::string> StoragePath;
    std::shared_ptr<StandardPropsStrategyBase> StandardPropsStrategy;
    std::string AppVersion;
    bool InitializeForServer = false;
    int TrackHeartbeatIntervalSecs;
};

}  // namespace Korvane::Kdk::Services::Track
