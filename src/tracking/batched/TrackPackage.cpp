#include "tracking/batched/TrackPackage.h"

#include "core/device/DeviceInfo.h"
#include "runtime/net/NetPackage.h"
#include "runtime/services/ServicesCommonPackage.h"
#include "tracking/batched/BatchedTrackService.h"
#include "tracking/batched/TrackAppLoadIdProvider.h"
#include "tracking/batched/TrackHeartbeat.h"
#include "tracking/queues/FileTrackStorage.h"
#include "tracking/wire/StandardPropsStrategy.h"
#include "tracking/wire/TrackServiceJson.h"

namespace Korvane::Kdk::Services::Track {

namespace {

namespace Preconditions = Core::ErrorHandling::Preconditions;
using Common::ServicesCommonPackageBase;
using Core::Net::NetPackageBase;
using Core::Platform::DeviceInfo;
using Core::Util::IHeartBeat;
using Core::Util::PreferencesBase;
using Core::Util::ThreadDispatcherBase;

bool IsComplete(const std::optional<TrackSettings>& settings) {
    if (!settings || !settings->BatchedTrackSettings) return false;
    return settings->BatchedTrackSettings->NormalPrioritySettings() &&
           settings->BatchedTrackSettings->HighPrioritySettings();
}

std::filesystem::path StorageFolder(const TrackSettings& settings) {
    return settings.StoragePath.empty() ? DeviceInfo::PersistentDataPath() : settings.StoragePath;
}

std::optional<TrackHeartbeatSettings> HeartbeatSettings(const TrackSettings& settings) {
    TrackHeartbeatSettings::Builder builder;
    builder.Interval = Base::TimeSpan::FromSeconds(settings.TrackHeartbeatIntervalSecs);
    builder.InitializeForServer = settings.InitializeForServer;
    return builder.Build();
}

}  // namespace

/// The parts, each of which uses only those before it.
struct TrackPackage::Stack {
    Stack(ServicesCommonPackageBase& services, IHeartBeat& heartBeat, NetPackageBase& net,
          ThreadDispatcherBase& dispatcher, PreferencesBase& prefs, const Track::TrackSettings& settings)
        : Batching(settings.BatchedTrackSettings),
          Provider(prefs, services.Client(), Hooks, settings.AppVersion, settings.InitializeForServer),
          Raw(services.Client(), Provider, Hooks, settings.StandardPropsStrategy),
          NormalQueue(dispatcher, *Raw.GetTrackCallFactory(), StorageFolder(settings) / "trackCallsNormal",
                      Batching->NormalPrioritySettings()),
          HighQueue(dispatcher, *Raw.GetTrackCallFactory(), StorageFolder(settings) / "trackCallsHigh",
                    Batching->HighPrioritySettings()),
          Batched(Raw, services.Client(), net.NetStatus(), heartBeat, *Batching, NormalQueue, HighQueue,
                  IsHighPriorityTrackCall, Provider, Hooks),
          Heartbeat(Batched, heartBeat, Hooks, services, HeartbeatSettings(settings)) {}

    const std::shared_ptr<Track::BatchedTrackSettings> Batching;
    Track::TrackHooks Hooks;
    TrackAppLoadIdProvider Provider;
    TrackServiceJson Raw;
    FileTrackStorage NormalQueue;
    FileTrackStorage HighQueue;
    BatchedTrackService Batched;
    Track::TrackHeartbeat Heartbeat;
};

TrackPackage::TrackPackage(ServicesCommonPackageBase& servicesCommon, IHeartBeat& heartBeat, NetPackageBase& net,
                           ThreadDispatcherBase& threadDispatcher, PreferencesBase& prefs,
                           std::optional<std::string> storagePath,
                           const Track::BatchedTrackSettings* batchedTrackSettings, std::string appVersion,
                           bool initializeForServer, int trackHeartbeatIntervalSecs)
    : TrackPackage(servicesCommon, heartBeat, net, threadDispatcher, prefs,
                   CreateDefaultTrackSettings(std::move(storagePath), batchedTrackSettings, servicesCommon,
                                              std::move(appVersion), initializeForServer, trackHeartbeatIntervalSecs)) {
}

TrackPackage::TrackPackage(ServicesCommonPackageBase& servicesCommon, IHeartBeat& heartBeat, NetPackageBase& net,
                           ThreadDispatcherBase& threadDispatcher, PreferencesBase& prefs,
                           const std::optional<Track::TrackSettings>& settings) {
    if (!Preconditions::True(IsComplete(settings), "settings")) return;
    _stack = std::make_unique<Stack>(servicesCommon, heartBeat, net, threadDispatcher, prefs, *settings);
}

TrackPackage::~TrackPackage() {
    Dispose();
}

std::optional<TrackSettings> TrackPackage::CreateDefaultTrackSettings(
    std::optional<std::string> storagePath, const Track::BatchedTrackSettings* batchedTrackSettings,
    ServicesCommonPackageBase& servicesCommon, std::string appVersion, bool initializeForServer,
    int trackHeartbeatInterval) {
    Track::TrackSettings::Builder builder;
    builder.StoragePath = storagePath ? std::move(*storagePath) : DeviceInfo::PersistentDataPath();
    builder.StandardPropsStrategy = std::make_shared<Draft5StandardPropsStrategy>(servicesCommon.Client());
    builder.AppVersion = std::move(appVersion);
    builder.InitializeForServer = initializeForServer;
    builder.TrackHeartbeatIntervalSecs = trackHeartbeatInterval;
    if (batchedTrackSettings) builder.BatchedTrackSettings.emplace(*batchedTrackSettings);
    return builder.Build();
}

bool TrackPackage::IsHighPriorityTrackCall(const TrackCallBase& trackCall) {
    return TrackApi::TrackApiByType(trackCall.TrackType).QueuePriority == TrackApi::Priority::High;
}

BatchedTrackServiceBase* TrackPackage::BatchedService() {
    return Preconditions::NotDisposed(_disposed) && _stack ? &_stack->Batched : nullptr;
}

TrackHooksBase* TrackPackage::TrackHooks() {
    return Preconditions::NotDisposed(_disposed) && _stack ? &_stack->Hooks : nullptr;
}

void TrackPackage::Dispose() {
    if (std::exchange(_disposed, true) || !_stack) return;
    _stack->Batched.Dispose();
    _stack->Hooks.Dispose();
    _stack->Heartbeat.Dispose();
}

TrackServiceBase* TrackPackage::RawService() const {
    return _stack ? &_stack->Raw : nullptr;
}

BatchedTrackSettings* TrackPackage::BatchedTrackSettings() const {
    return _stack ? _stack->Batching.get() : nullptr;
}

TrackAppLoadIdProviderBase* TrackPackage::AppLoadIdProvider() const {
    return _stack ? &_stack->Provider : nullptr;
}

TrackHeartbeatBase* TrackPackage::TrackHeartbeat() const {
    return _stack ? &_stack->Heartbeat : nullptr;
}

}  // namespace Korvane::Kdk::Services::Track
