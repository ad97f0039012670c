#pragma once

#include "tracking/batched/BatchedTrackServiceBase.h"
#include "tracking/batched/TrackSettings.h"
#include "tracking/model/TrackHooks.h"

namespace Korvane::Kdk::Services::Track {

class TrackHeartbeatBase;

/// The way to the tracking service. Its getters give null when it could not be built, and once it is disposed.
class TrackPackageBase {
public:
    virtual ~TrackPackageBase() = default;

    /// The same object as `BatchedService`.
    virtual TrackServiceBase* Service() = 0;
    virtual BatchedTrackServiceBase* BatchedService() = 0;
    virtual TrackHooksBase* TrackHooks() = 0;
    virtual void Dispose() = 0;
};

/// Builds and owns the tracking stack. Its destructor disposes it and waits for the queues' files, so it must run
/// before any of the constructor's arguments go, and before the thread pool stops.
class TrackPackage final : public TrackPackageBase {
public:
    /// Without `batchedTrackSettings` the usual ones apply.
    TrackPackage(Common::ServicesCommonPackageBase& servicesCommon, Core::Util::IHeartBeat& heartBeat,
                 Core::Net::NetPackageBase& net, Core::Util::ThreadDispatcherBase& threadDispatcher,
                 Core::Util::PreferencesBase& prefs, std::optional<std::string> storagePath,
                 const Track::BatchedTrackSettings* batchedTrackSettings, std::string appVersion,
                 bool initializeForServer, int trackHeartbeatIntervalSecs);
    TrackPackage(Common::ServicesCommonPackageBase& servicesCommon, Core::Util::IHeartBeat& heartBeat,
                 Core::Net::NetPackageBase& net, Core::Util::ThreadDispatcherBase& threadDispatcher,
                 Core::Util::PreferencesBase& prefs, const std::optional<Track::TrackSettings>& settings);
    ~TrackPackage() override;

    static std::optional<Track::TrackSettings> CreateDefaultTrackSettings(
        std::optional<std::string> storagePath, const Track::BatchedTrackSettings* batchedTrackSettings,
        Common::ServicesCommonPackageBase& servicesCommon, std::string appVersion, bool initializeForServer,
        int trackHeartbeatInterval);

    static bool IsHighPriorityTrackCall(const TrackCallBase& trackCall);

    TrackServiceBase* Service() override { return BatchedService(); }
    BatchedTrackServiceBase* BatchedService() override;
    TrackHooksBase* TrackHooks() override;
    void Dispose() override;

    // These stay after `Dispose`.

    /// The client that sends every call at once.
    TrackServiceBase* RawService() const;
    Track::BatchedTrackSettings* BatchedTrackSettings() const;
    TrackAppLoadIdProviderBase* AppLoadIdProvider() const;
    TrackHeartbeatBase* TrackHeartbeat() const;

    /// For the owner to keep its settings in; the package neither fills nor reads it.
    std::optional<Track::TrackSettings> TrackSettings;

private:
    struct Stack;

    std::unique_ptr<Stack> _stack;
    bool _disposed = false;
};

}  // namespace Korvane::Kdk::Services::Track
