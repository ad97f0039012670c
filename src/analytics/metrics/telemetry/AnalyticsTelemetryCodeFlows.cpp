/*
 * Follows code flows from their begin to a success, a failure or, when they stay open too long, a
 * missing outcome. Open flows wait in _begunCodeFlows; once ended, their outcomes are counted per
 * key in _codeFlowCounts until the schedule lets the whole table go out. A heartbeat moves overdue
 * flows along the same path through CountMissingCodeFlows. One setting limits both tables, each on
 * its own.
 */
#include <algorithm>

#include "analytics/metrics/SharedState.h"
#include "analytics/metrics/hooks/AnalyticsHooks.h"
#include "analytics/metrics/telemetry/AnalyticsTelemetry.h"

namespace Korvane::Metrics::Analytics {
namespace {

namespace Preconditions = Core::ErrorHandling::Preconditions;

constexpr std::string_view LimitReached = "The TelemetryCodeFlowLimit of {0} has been reached";

}  // namespace

CodeFlowId AnalyticsTelemetry::BeginCodeFlow(const std::string& codeFlowName, const std::string& codeFlowUserData) {
    const int limit = _state.Settings.TelemetryCodeFlowLimit;
    auto checks = CheckActive(__func__);
    checks.False(codeFlowName.empty(), "CodeFlowName can't be null or empty.");
    // Flows that are still open count here, so ending one makes room for another.
    checks.True(std::ssize(_begunCodeFlows) < limit, LimitReached, limit);
    if (!checks) return {};

    // Until the counter wraps, ids grow, so the map keeps the flows in the order of their begin.
    // CountMissingCodeFlows relies on that.
    _lastCodeFlowId = _lastCodeFlowId.Next();
    _begunCodeFlows[_lastCodeFlowId] = {KeyFor(codeFlowName, codeFlowUserData), Base::Clock::Steady()};
    return _lastCodeFlowId;
}

bool AnalyticsTelemetry::EndCodeFlowWithSuccess(CodeFlowId codeFlowId, const std::string& codeFlowSuccessInfo) {
    return EndCodeFlow(codeFlowId, CodeFlowState::Success, codeFlowSuccessInfo);
}

bool AnalyticsTelemetry::EndCodeFlowWithFailure(CodeFlowId codeFlowId, const std::string& codeFlowErrorInfo) {
    // Checked before the flow is taken out, so a refused call leaves it open and it can still be
    // ended.
    if (!Preconditions::False(codeFlowErrorInfo.empty(), "CodeFlowError can't be null or empty.")) return false;
    return EndCodeFlow(codeFlowId, CodeFlowState::Failure, codeFlowErrorInfo);
}

bool AnalyticsTelemetry::EndCodeFlow(CodeFlowId codeFlowId, CodeFlowState state, const std::string& info) {
    if (!CheckActive(__func__)) return false;
    // Taking the flow out makes a second end with the same id return false and keeps the flow from
    // being counted as missing later.
    const auto begun = _begunCodeFlows.extract(codeFlowId);
    if (begun.empty()) return false;

    return Attempt([&] {
        const Key& key = begun.mapped().What;
        AddCodeFlow(key, state, info);
        // Runs after the outcome is added, so that a send that is due includes it.
        SendCodeFlowsIfDue();
        _hooks.Raise(_hooks.CodeFlow, {key.Phase, key.UserData, key.Name, key.NameUserData, state, info});
    });
}

void AnalyticsTelemetry::AddCodeFlow(const Key& key, CodeFlowState state, const std::string& info) {
    const int limit = _state.Settings.TelemetryCodeFlowLimit;
    // A full table still counts for keys it knows: with a limit of 2 and A and B stored, another A
    // is added but C is dropped. The caller raises its hook either way.
    const bool fits = _codeFlowCounts.contains(key) || std::ssize(_codeFlowCounts) < limit;
    if (!Preconditions::True(fits, LimitReached, limit)) return;

    CodeFlowRecords& records = _codeFlowCounts[key];
    const auto known = std::ranges::find_if(
        records, [&](const OutcomeCount& outcome) { return outcome.State == state && outcome.Info == info; });
    if (known == records.end()) {
        records.push_back({state, info, 1});
    } else {
        ++known->Count;
    }
}

void AnalyticsTelemetry::SendCodeFlowsIfDue() {
    const AnalyticsSettings& settings = _state.Settings;
    if (!_codeFlowSchedule.TakeIfDue(settings.SendCodeFlowEveryTimeSpan, settings.SentCodeFlowLimiterMultiplier))
        return;
    // The table is emptied before the sending starts, so a send that fails midway does not repeat
    // its counts next time.
    for (const auto& [key, records] : std::exchange(_codeFlowCounts, {})) SendCodeFlow(key, records);
}

void AnalyticsTelemetry::SendCodeFlow(const Key& key, const CodeFlowRecords& records) const {
    Adapters::LogServiceBase* facade = _state.Settings.LogServiceFacade;

    Statistics statistics;
    for (const OutcomeCount& outcome : records) {
        // A category of the log service keeps its separator even when no info follows.
        std::string name = Base::EnumName(outcome.State);
        if (facade || !outcome.Info.empty()) name += "_" + outcome.Info;
        statistics.Figures.push_back({std::move(name), static_cast<double>(outcome.Count)});
        // Sums over all outcomes of the key: 3 successes and 1 failure are sent as 3 and 1, both
        // with 4 samples.
        statistics.NumberOfSamples += outcome.Count;
    }

    if (facade) return statistics.SendTo(*facade, BuilderFor(key), "codeFlow_" + key.Name + "_");
    for (const Statistic& figure : statistics.Figures) LogCount("code_flow", key, figure, statistics.NumberOfSamples);
}

void AnalyticsTelemetry::CountMissingCodeFlows(Base::TimeSpan now) {
    std::vector<Key> missing;
    // The oldest flow comes first, so the loop can stop at the first one that is still within its
    // time.
    auto oldest = _begunCodeFlows.begin();
    while (oldest != _begunCodeFlows.end() &&
           oldest->second.BeginTime + _state.Settings.MissingCodeFlowTimeSpan <= now) {
        missing.push_back(std::move(oldest->second.What));
        oldest = _begunCodeFlows.erase(oldest);
    }

    // The overdue flows have left the map before a hook is raised, so a listener can begin or end
    // flows without disturbing the search.
    for (const Key& key : missing) {
        AddCodeFlow(key, CodeFlowState::Missing, {});
        // Waits for the last flow, so that the missing flows found in this round can go out
        // together.
        if (&key == &missing.back()) SendCodeFlowsIfDue();
        const CodeFlowEventArgs flow{key.Phase, key.UserData, key.Name, key.NameUserData, CodeFlowState::Missing};
        _hooks.Raise(_hooks.MissingCodeFlow, {flow});
    }
}

}  // namespace Korvane::Metrics::Analytics
