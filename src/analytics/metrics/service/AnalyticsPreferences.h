#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Enum.h"

namespace Korvane::Core::Util {
class PreferencesBase;
}

namespace Korvane::Metrics::Analytics {

/// The times and id of a session. A time that it does not have is `Base::DateTime::Min()`.
struct SessionRecord {
    Base::DateTime Start;
    Base::DateTime Active;
    Base::DateTime End;
    std::string Id;
};

/// What the service remembers from one run to the next, under keys of its application. Times keep whole seconds.
class AnalyticsPreferences {
public:
    enum Key {
        Installed,
        InstalledTime,
        PreviousStart,
        PreviousActive,
        PreviousEnd,
        PreviousSessionId,
        LanguageTime,
        DemographicTime,
        NotificationTime,
        PackageTrackingAppVersion,
        KeyCount
    };

    AnalyticsPreferences(Core::Util::PreferencesBase& store, const std::string& appId);

    bool IsSet(Key key) const;
    void Set(Key key);
    /// `Base::DateTime::Min()` when none is stored.
    Base::DateTime GetTime(Key key) const;
    void SetTime(Key key, Base::DateTime dateTimeUtc);
    std::string GetText(Key key) const;
    void SetText(Key key, std::string text);

    /// The session that would have ended where it stands, had the process been killed.
    SessionRecord PreviousSession() const;
    void SetPreviousSession(const SessionRecord& session);
    void DeletePreviousSession();

    void Save();

private:
    Core::Util::PreferencesBase& _store;
    std::array<std::string, KeyCount> _keys;
};

}  // namespace Korvane::Metrics::Analytics
