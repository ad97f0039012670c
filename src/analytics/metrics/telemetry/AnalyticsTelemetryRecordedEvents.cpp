/*
 * Times named events and gathers their durations per key for sending as statistics. An event is
 * either begun and ended by id or reported with a known duration, and both ways meet in Record.
 * Record adds a sample, then checks the schedule itself and sends the statistics when they are
 * due. Events begun but not ended in time are dropped by DiscardStaleRecordedEvents and add no
 * sample.
 */
#include "analytics/metrics/SharedState.h"
#include "analytics/metrics/hooks/AnalyticsHooks.h"
#include "analytics/metrics/telemetry/AnalyticsTelemetry.h"

namespace Korvane::Metrics::Analytics {
namespace {

namespace Preconditions = Core::ErrorHandling::Preconditions;

constexpr std::string_view LimitReached = "The TelemetryRecordEventLimit of {0} has been reached";

}  // namespace

RecordedEventId AnalyticsTelemetry::BeginRecordedEvent(const std::string& eventName, const std::string& eventUserData) {
    const int limit = _state.Settings.TelemetryRecordEventLimit;
    auto checks = CheckActive(__func__);
    checks.False(eventName.empty(), "EventName can't be null or empty.");
    // The limit counts events open at once, so ending or discarding one makes room. With a limit
    // of 2, a third begin returns an empty id until then.
    checks.True(std::ssize(_begunRecordedEvents) < limit, LimitReached, limit);
    if (!checks) return {};

    _lastEventId = _lastEventId.Next();
    _begunRecordedEvents[_lastEventId] = {.What = KeyFor(eventName, eventUserData), .BeginTime = Base::Clock::Steady()};
    return _lastEventId;
}

bool AnalyticsTelemetry::EndRecordedEvent(RecordedEventId eventId) {
    if (!CheckActive(__func__)) return false;
    // Extracting removes the event before it is recorded, so a second end with the same id finds
    // nothing and returns false.
    const auto begun = _begunRecordedEvents.extract(eventId);
    if (!Preconditions::False(begun.empty(), "Analytics Telemetry: EndRecordedEvent('unknown')")) return false;
    return Attempt([&] { Record(begun.mapped().What, begun.mapped().GetDuration(Base::Clock::Steady())); });
}

bool AnalyticsTelemetry::OnRecordedEvent(const std::string& eventName, Base::TimeSpan eventDuration,
                                         const std::string& eventUserData) {
    return CheckActive(__func__) && Attempt([&] { Record(KeyFor(eventName, eventUserData), eventDuration); });
}

void AnalyticsTelemetry::Record(const Key& key, Base::TimeSpan duration) {
    const AnalyticsSettings& settings = _state.Settings;
    const int limit = settings.TelemetryRecordEventLimit;
    // Only a new key can be refused: with a limit of 2 and samples for A and B, C is turned away
    // while A and B still take samples. A refused duration still reaches the schedule and the hook
    // below.
    const bool fits = _recordedEventSamples.contains(key) || std::ssize(_recordedEventSamples) < limit;
    if (Preconditions::True(fits, LimitReached, limit)) {
        const auto samples =
            _recordedEventSamples.try_emplace(key, settings.MaxRecordedEventTime, settings.RecordedEventTimePowerBase);
        samples.first->second.Add(duration.TotalMilliseconds());
    }

    if (_recordedEventSchedule.TakeIfDue(settings.SendRecordedEventEveryTimeSpan,
                                         settings.SentRecordedEventLimiterMultiplier)) {
        SendRecordedEvents();
    }
    _hooks.Raise(_hooks.RecordedEvent, {key.Phase, key.UserData, key.Name, key.NameUserData, duration});
}

void AnalyticsTelemetry::SendRecordedEvents() {
    // Taking the statistics empties the samples but leaves the key in the map, where it still
    // counts towards the limit.
    for (auto& [key, samples] : _recordedEventSamples) {
        const Statistics statistics = samples.TakeStatistics();
        if (statistics.NumberOfSamples == 0) continue;

        if (Adapters::LogServiceBase* facade = _state.Settings.LogServiceFacade) {
            statistics.SendTo(*facade, BuilderFor(key), "event_" + key.Name + "_");
        } else {
            for (const Statistic& figure : statistics.Figures)
                LogCount("event", key, figure, statistics.NumberOfSamples);
        }
    }
}

void AnalyticsTelemetry::DiscardStaleRecordedEvents(Base::TimeSpan now) {
    std::vector<Key> stale;
    auto oldest = _begunRecordedEvents.begin();
    // Stops at the first event that is young enough, so it relies on the map iterating from the
    // oldest event to the newest.
    while (oldest != _begunRecordedEvents.end() &&
           oldest->second.GetDuration(now) >= _state.Settings.DiscardRecordedEventTimeSpan) {
        stale.push_back(std::move(oldest->second.What));
        oldest = _begunRecordedEvents.erase(oldest);
    }

    // The hooks are raised after the walk, so a handler that begins or ends an event cannot
    // disturb the iterator.
    for (const Key& key : stale) {
        const RecordedEventArgs event{key.Phase, key.UserData, key.Name, key.NameUserData, {}, true};
        _hooks.Raise(_hooks.DiscardedRecordedEvent, {event});
    }
}

}  // namespace Korvane::Metrics::Analytics
