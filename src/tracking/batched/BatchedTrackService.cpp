/*
 * Takes in track records and leads them to one of two lanes, normal or high priority, each with
 * its own stamps, storage and batcher. A new record is serialized, given its ids, stamped and
 * passed to `Enqueue`, which applies flood control and validation before storing and queueing it.
 * Records loaded from disk join at `Enqueue` and keep the stamps they have. The lanes share the
 * flood windows and the wait for a renewed session.
 */
#include "tracking/batched/BatchedTrackService.h"

#include "runtime/services/ServiceClientBase.h"
#include "tracking/model/TrackEvent.h"
#include "tracking/model/TrackHooks.h"
#include "tracking/model/TrackServiceConstants.h"
#include "tracking/wire/SessionMember.h"

// The service's life, and how records enter it.

namespace Korvane::Kdk::Services::Track {

namespace {

namespace Preconditions = Core::ErrorHandling::Preconditions;

bool ValidateTrackCall(const TrackCallBase& call) {
    return !call.TrackType.empty() && call.TrackType.find('\0') == std::string::npos;
}

// An event needs a name; the call inside it is checked only when there is one.
bool ValidateTrackEvent(const TrackEventBase& event) {
    return !event.EventName.empty() && (!event.TrackCall || ValidateTrackCall(*event.TrackCall));
}

}  // namespace

// The batcher's callback keeps a pointer to the service and a reference to this lane, so neither
// may change its address.
BatchedTrackService::Lane::Lane(BatchedTrackService& service, bool isHighPriority, Core::Util::IHeartBeat& heartBeat,
                                const std::shared_ptr<BatcherSettings>& settings, IBatchedTrackStorage& storage)
    : IsHighPriority(isHighPriority),
      Storage(storage),
      Stamps(isHighPriority ? LOG_EVENTS_UNIQUE_BATCH_SIZE : LOG_EVENTS_HIGH_PRIORITY_UNIQUE_BATCH_SIZE),
      Ledger(storage, settings),
      Batcher(heartBeat,
              Core::Util::RunJobRetryTypeDelegate<TrackEventPtr>(
                  std::bind_front(&BatchedTrackService::SendTrackBatch, &service, std::ref(*this))),
              settings) {}

BatchedTrackService::BatchedTrackService(TrackServiceBase& trackService, ServiceClientBase& serviceClient,
                                         Core::Net::NetStatusBase& netStatus, Core::Util::IHeartBeat& heartBeat,
                                         const BatchedTrackSettings& batchedTrackSettings,
                                         IBatchedTrackStorage& normalPriorityStorage,
                                         IBatchedTrackStorage& highPriorityStorage,
                                         std::function<bool(const TrackCallBase&)> checkHighPriority,
                                         TrackAppLoadIdProviderBase& appLoadIdProvider, TrackHooks& trackHooks)
    : _trackService(trackService),
      _serviceClient(serviceClient),
      _netStatus(netStatus),
      _settings(batchedTrackSettings),
      _checkHighPriority(std::move(checkHighPriority)),
      _appLoadIdProvider(appLoadIdProvider),
      _trackHooks(trackHooks),
      _normal(*this, false, heartBeat, _settings.NormalPrioritySettings(), normalPriorityStorage),
      _high(*this, true, heartBeat, _settings.HighPrioritySettings(), highPriorityStorage) {
    for (Lane* lane : {&_normal, &_high}) {
        _ties.Follow(lane->Batcher.OnBeforeBatch,
                     [this, lane](const auto& batch) { HandleOnBeforeBatch(*lane, batch.Jobs); });
        _ties.Follow(lane->Batcher.OnJobDropped,
                     [this, lane](const auto& dropped) { HandleOnJobDropped(*lane, dropped); });
        _ties.Follow(lane->Storage.OnTrackEventsLoaded,
                     [this](const auto& loaded) { HandleTrackEventsLoaded(loaded); });
    }
    // What an expired session sends is refused, so the batches wait, as they do without one, until it is renewed.
    _ties.Follow(_serviceClient.SessionExpired(), [this] { _isAwaitingRenewal = true; });
    _ties.Follow(_serviceClient.Ready(), [this] { _isAwaitingRenewal = false; });
    // Comes after the handlers are tied and both lanes exist: a record loaded from one storage is
    // announced through these handlers and may belong to the other lane.
    _normal.Storage.Init();
    _high.Storage.Init();
}

BatchedTrackService::~BatchedTrackService() {
    Dispose();
}

void BatchedTrackService::Dispose() {
    // The flag is set first, so a second call, such as the destructor's after an explicit one,
    // returns at once. The batchers stop before the storages beneath them close.
    if (std::exchange(_disposed, true)) return;
    _normal.Batcher.Dispose();
    _high.Batcher.Dispose();
    _normal.Storage.Dispose();
    _high.Storage.Dispose();
}

bool BatchedTrackService::CheckNotDisposed() const {
    return Preconditions::NotDisposed(_disposed);
}

bool BatchedTrackService::AddTrackCall(const TrackCallPtr& call, bool writePlayerId) {
    if (!Preconditions::NotNull(call, "call")) return false;
    // A local wrapper is enough, because `AddTrackEvent` builds its own record and does not keep
    // the pointer.
    const TrackEvent wrapped(call);
    return AddTrackEvent(&wrapped, writePlayerId);
}

// False means only that the event was null. A record that is then dropped by flood control or
// refused by validation still gives true.
bool BatchedTrackService::AddTrackEvent(const TrackEventBase* event, bool writePlayerId) {
    if (!Preconditions::NotNull(event, "trackEvent")) return false;

    JsonFragment data = MembersFragment(event->SerializeData());
    // The first record of a run makes the id, whose own report comes through here before this goes on.
    if (const auto id = _appLoadIdProvider.CurrentAppLoadId(*this))
        data.Put(TrackServiceConstants::AppLoadId, std::to_string(*id));
    const Common::SessionPtr session = _serviceClient.Session();
    // Without a session the record goes on, but no player id is written here.
    if (writePlayerId && session) WriteSessionMember(data, *session, SessionMember::PlayerId);

    const auto record = std::make_shared<TrackEvent>(*event, std::move(data));
    // Stamped only now, after a report of a new app load id may have passed through, so that the
    // report is stamped and queued ahead of this record.
    LaneOf(*record).Stamps.Stamp(*record);
    // Counts calls before the queue decides, so a dropped call is included. One loaded from disk
    // is not counted again, as it enters at `Enqueue`.
    if (record->TrackCall) _trackHooks.RaiseTrackCallsGenerated(record->TrackCall->TrackType, 1);
    Enqueue(record);
    return true;
}

void BatchedTrackService::Enqueue(const TrackEventPtr& record) {
    Lane& lane = LaneOf(*record);
    // One window serves both lanes and the records loaded from disk, so a burst of normal records
    // can cause an urgent one to be dropped. The check comes before validation, so an invalid
    // record is counted too.
    if (_callQueuedFloodWindow.CheckFloodControl(1, _settings.MaxCallsQueuedBeforeFlood(), _settings.FloodTime()) > 0) {
        return ReportDropped(record, lane.IsHighPriority, TrackEventDroppedCause::CallsQueuedMaxFloodControl);
    }
    // An invalid record ends here without a drop event, and is neither stored nor queued.
    if (!ValidateTrackEvent(*record)) return;
    // Stored before it is queued: once in the batcher it may be sent and answered, and a copy
    // written after that could stay behind and be sent again.
    lane.Ledger.Store(record);
    lane.Batcher.Add(record);
}

// The lane is worked out afresh from the record, not from the storage that loaded it. Of two
// stamped copies with the same uuid and index, say 7 and 7, only the first is queued; unstamped
// records cannot be compared and all go on.
void BatchedTrackService::HandleTrackEventsLoaded(const TrackEventEventArgs& loaded) {
    const TrackEventPtr& record = loaded.TrackEvent;
    const Lane& lane = LaneOf(*record);
    if (lane.Storage.IsDisposed()) {
        // Repeats the test in `ReportDropped`, so that the wording fits the event that will be
        // raised.
        const bool isToldAsCall = record->TrackCall && OnCallDropped.HasHandlers();
        return ReportDropped(record, lane.IsHighPriority, TrackEventDroppedCause::ServiceDisposed,
                             isToldAsCall
                                 ? "Loaded a track call from disk, but when dispatched, service was disposed."
                                 : "Loaded a track event from disk, but when dispatched, service was disposed.");
    }

    // A crash can leave a record in two files, and the copies must not push other records out of the queue.
    if (record->IsStamped() && !_loadedStamps.emplace(record->BatchUuid, record->BatchIndex).second) return;

    Enqueue(record);
    // Raised whatever `Enqueue` decided, so a listener may hear that a record was dropped before
    // hearing that it was loaded.
    if (record->TrackCall && OnTrackCallLoaded.HasHandlers()) {
        OnTrackCallLoaded.Raise({record->TrackCall});
    } else {
        OnTrackEventLoaded.Raise(loaded);
    }
}

// The record's own flag is enough. Otherwise only a call can be urgent, and only if a check was
// supplied and agrees.
bool BatchedTrackService::IsHighPriorityEvent(const TrackEventBase& record) const {
    return record.HighPriority || (record.TrackCall && _checkHighPriority && _checkHighPriority(*record.TrackCall));
}

// Raises exactly one of the two events: a call without a listener for dropped calls is reported as
// an event instead. It only tells; the queue and the storage are left alone.
void BatchedTrackService::ReportDropped(const TrackEventPtr& record, bool isHighPriority, TrackEventDroppedCause cause,
                                        NullableText reason) {
    if (record->TrackCall && OnCallDropped.HasHandlers()) {
        OnCallDropped.Raise({record->TrackCall, cause, std::move(reason), isHighPriority});
    } else {
        OnTrackEventDropped.Raise({record, cause, std::move(reason), isHighPriority});
    }
}

}  // namespace Korvane::Kdk::Services::Track
