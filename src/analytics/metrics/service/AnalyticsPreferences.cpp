/*
 * Keeps the analytics state in a key-value store, separately for each app id. The constructor
 * builds all key names once, and the other methods use a Key as the index into them. Times are
 * stored as 32-bit integers in which 0 means unknown. Writing and saving are separate steps: no
 * setter here calls Save, so the caller does so after its changes.
 */
#include "analytics/metrics/service/AnalyticsPreferences.h"

#include "core/preferences/PreferencesBase.h"
#include "core/results/Preconditions.h"
#include "core/util/TimeUtil.h"

namespace Korvane::Metrics::Analytics {
namespace {

namespace TimeUtil = Core::Util::TimeUtil;

// The position of each string must match its value in Key. A string too few would compile and
// leave an empty sub-key at the end, and a changed one would no longer find what was stored under
// the old name.
constexpr std::array<std::string_view, AnalyticsPreferences::KeyCount> SubKeys{
    "installed",
    "installed_utc_timestamp",
    "previous_start_utc_timestamp",
    "previous_active_utc_timestamp",
    "previous_end_utc_timestamp",
    "previous_session_id",
    "language_utc_timestamp",
    "demographic",
    "notification",
    "package_tracking_app_version",
};

}  // namespace

AnalyticsPreferences::AnalyticsPreferences(Core::Util::PreferencesBase& store, const std::string& appId)
    : _store(store) {
    // With app id "42", the first key becomes "Korvane_Metrics_Analytics_installed_42".
    for (std::size_t key = 0; key < SubKeys.size(); ++key)
        _keys[key] = Base::Format("Korvane_Metrics_Analytics_{0}_{1}", SubKeys[key], appId);
}

bool AnalyticsPreferences::IsSet(Key key) const {
    return _store.GetInt(_keys[key]) != 0;
}

void AnalyticsPreferences::Set(Key key) {
    _store.SetInt(_keys[key], 1);
}

Base::DateTime AnalyticsPreferences::GetTime(Key key) const {
    // Read without a sign, the 32 bits last beyond 2038.
    const auto timestamp = static_cast<std::uint32_t>(_store.GetInt(_keys[key]));
    // A stored -2147483648 is read as 2147483648, one second past the signed limit in January
    // 2038. Because 0 is taken for unknown, the epoch itself can't be represented.
    return timestamp == 0 ? Base::DateTime::Min() : TimeUtil::TimestampToDateTime(timestamp);
}

void AnalyticsPreferences::SetTime(Key key, Base::DateTime dateTimeUtc) {
    const bool isUtc = Core::ErrorHandling::Preconditions::True(dateTimeUtc.Kind() == Base::DateTimeKind::Utc,
                                                                "DateTimeKind.Utc == dateTimeUtc.Kind");
    // A time that isn't UTC, or is Min, is written as 0. It replaces the earlier value instead of
    // leaving it in place, and GetTime then returns Min.
    const bool isKnown = isUtc && dateTimeUtc != Base::DateTime::Min();
    _store.SetInt(_keys[key], isKnown ? static_cast<int>(TimeUtil::DateTimeToTimestamp(dateTimeUtc)) : 0);
}

std::string AnalyticsPreferences::GetText(Key key) const {
    return _store.GetString(_keys[key]);
}

void AnalyticsPreferences::SetText(Key key, std::string text) {
    _store.SetString(_keys[key], std::move(text));
}

SessionRecord AnalyticsPreferences::PreviousSession() const {
    // Filled by position, and three of the values are times, so a swapped pair would compile
    // unnoticed.
    return {GetTime(PreviousStart), GetTime(PreviousActive), GetTime(PreviousEnd), GetText(PreviousSessionId)};
}

void AnalyticsPreferences::SetPreviousSession(const SessionRecord& session) {
    SetTime(PreviousStart, session.Start);
    SetTime(PreviousActive, session.Active);
    SetTime(PreviousEnd, session.End);
    SetText(PreviousSessionId, session.Id);
}

void AnalyticsPreferences::DeletePreviousSession() {
    // Lists the same four keys that SetPreviousSession writes; a key added there must be added
    // here, or it would outlive the session.
    for (const Key key : {PreviousStart, PreviousActive, PreviousEnd, PreviousSessionId}) _store.DeleteKey(_keys[key]);
}

void AnalyticsPreferences::Save() {
    _store.Save();
}

}  // namespace Korvane::Metrics::Analytics
