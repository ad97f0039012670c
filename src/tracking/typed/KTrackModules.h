#pragma once

#include <concepts>

#include "tracking/typed/EconomyEvents.h"
#include "tracking/typed/GuildEvents.h"
#include "tracking/typed/KTrackSharedState.h"
#include "tracking/typed/MessageEvents.h"
#include "tracking/typed/PlayerEvents.h"

namespace Korvane::Metrics::KTrack {

/// What every module of the typed library has.
class KTrackBase {
public:
    KTrackBase(const char* name, KTrackSharedState& sharedState) : _sharedState(sharedState), _name(name) {}

    void Dispose() { _disposed = true; }

protected:
    bool Log(const KTrackEvent& event) const;

    KTrackSharedState& _sharedState;

private:
    const char* _name;
    bool _disposed = false;
};

/// Logs the events of one business area.
template <class... Events>
class KTrackModule : public KTrackBase {
public:
    using KTrackBase::KTrackBase;

    /// True means that the event was handed over, not that it was sent. False unless the application has started.
    template <class Event>
    requires(std::derived_from<Event, Events> || ...) bool LogEvent(const Event& event) const { return Log(event); }
};

using KTrackAds = KTrackModule<KTrackAdImpressionEvent>;
using KTrackCompliance = KTrackModule<KTrackComplianceEvent>;
using KTrackDemographic = KTrackModule<KTrackPlayerDimensionEvent>;
using KTrackEconomy = KTrackModule<KTrackInAppCurrencyChangeEvent, KTrackInAppGiftingEvent>;
using KTrackGraph = KTrackModule<KTrackFriendListEvent>;
using KTrackGuilds = KTrackModule<KTrackGuildEvent>;
using KTrackInAppPurchase = KTrackModule<KTrackInAppPurchaseEvent>;
using KTrackMessaging = KTrackModule<KTrackScheduledNotificationEvent, KTrackLocalNotificationEvent>;

/// The attribution module, which also names the preference that holds the attribution id.
class KTrackAdjust final : public KTrackModule<KTrackAdjustAttributionEvent> {
public:
    using KTrackModule::KTrackModule;

    std::string PrefsAdjustIdKey() const { return _sharedState.GetPrefsKey("adjust_id"); }
};

/// Is told of the application's life, and lets the other modules log between its start and its shutdown.
class KTrackCore final : public KTrackBase {
public:
    using KTrackBase::KTrackBase;

    bool OnAppStarted() { return SetStarted(true); }
    bool OnAppShutdown() { return SetStarted(false); }

    // The typed events have no use for these moments.
    bool OnAppPaused() { return true; }
    bool OnAppResumed() { return true; }
    bool OnCrash(const Base::Value& /*crashInfo*/) { return true; }
    bool OnStartInteractive(const Base::Value& /*userData*/) { return true; }
    bool OnStopInteractive() { return true; }

private:
    bool SetStarted(bool started);
};

}  // namespace Korvane::Metrics::KTrack
