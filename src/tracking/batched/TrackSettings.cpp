#include "tracking/batched/TrackSettings.h"

#include "core/results/MultiPreconditions.h"
#include "tracking/model/TrackServiceConstants.h"

namespace Korvane::Kdk::Services::Track {

namespace {

std::shared_ptr<BatcherSettings> DefaultQueue(int maxQueuedJobs, int maxRetries) {
    const auto queue = std::make_shared<BatcherSettings>();
    queue->MaxQueuedJobs = maxQueuedJobs;
    queue->MaxConcurrentBatches = 1;
    queue->MaxBatchSize = 1000;
    queue->MaxRetries = maxRetries;
    queue->IntervalTimeSpan = Base::TimeSpan::FromSeconds(5);
    return queue;
}

BatchedTrackSettings::Builder DefaultBatching() {
    BatchedTrackSettings::Builder batching;
    batching.NormalPrioritySettings = DefaultQueue(2000, 0);
    batching.HighPrioritySettings = DefaultQueue(10000, 5);
    batching.MaxBatchesSentBeforeFlood = 100;
    batching.MaxCallsSentBeforeFlood = 50000;
    batching.MaxCallsQueuedBeforeFlood = 50000;
    batching.FloodTime = Base::TimeSpan::FromSeconds(60);
    return batching;
}

}  // namespace

TrackSettings::Builder::Builder()
    : BatchedTrackSettings(DefaultBatching()),
      TrackHeartbeatIntervalSecs(TrackServiceConstants::TrackHeartbeatDefaultIntervalSecs) {}

TrackSettings::Builder::Builder(const TrackSettings& settings)
    : StoragePath(settings.StoragePath),
      StandardPropsStrategy(settings.StandardPropsStrategy),
      AppVersion(settings.AppVersion),
      InitializeForServer(settings.InitializeForServer),
      TrackHeartbeatIntervalSecs(settings.TrackHeartbeatIntervalSecs) {
    if (settings.BatchedTrackSettings) BatchedTrackSettings.emplace(*settings.BatchedTrackSettings);
}

std::optional<TrackSettings> TrackSettings::Builder::Build() const {
    Core::ErrorHandling::MultiPreconditions checks;
    checks.NotNull(StoragePath, "StoragePath");
    checks.NotNull(BatchedTrackSettings, "TrackSettings");
    if (!checks) return std::nullopt;
    return TrackSettings{BatchedTrackSettings->Build(), *StoragePath,
                         StandardPropsStrategy,         AppVersion,
                         InitializeForServer,           TrackHeartbeatIntervalSecs};
}

}  // namespace Korvane::Kdk::Services::Track
