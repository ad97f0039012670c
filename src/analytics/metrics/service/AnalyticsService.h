#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/metrics/SendSchedule.h"
#include "analytics/metrics/SharedState.h"
#include "analytics/metrics/hooks/AnalyticsHooks.h"
#include "analytics/metrics/hooks/AnalyticsSampler.h"
#include "analytics/metrics/service/AnalyticsPreferences.h"
#include "analytics/metrics/service/AnalyticsServiceBase.h"
#include "analytics/metrics/service/FrameData.h"
#include "analytics/metrics/telemetry/AnalyticsTelemetryBase.h"
#include "base/Owner.h"
#include "core/results/MultiPreconditions.h"

namespace Korvane::Metrics::Analytics {

/// Turns what the application tells it into tracking records. Its sources are split by topic.
///
/// An operation checks, asks the sampler if its record is optional, makes the record, raises its hook whatever the
/// sampler said, and ends with a heartbeat.
class AnalyticsService final : public AnalyticsServiceBase {
public:
    AnalyticsService(SharedState& sharedState, AnalyticsHooks& hooks, AnalyticsSampler& sampler,
                     DefaultAnalyticsTelemetryBase& telemetry);

    std::string SessionId() const override;
    void Dispose() override;

    bool OnAppStarted() override;
    bool OnAppPaused() override;
    bool OnAppResumed() override;
    bool OnAppShutdown() override;
    bool OnRenewSession(bool isOffline) override;
    bool SetOfflineStatus(bool isOffline) override;
    bool OnHeartBeat() override;
    bool OnCrash(const std::string& crashInfo) override;

    bool OnStartInteractive(const std::string& userData) override;
    bool OnStopInteractive() override;
    bool DoTrackFrameTime(GamePhase phase, double frameTimeInMs, const std::string& userData) override;
    /// The same under the current phase and user data.
    bool InternalDoTrackFrameTime(double frameTimeInMs);

    bool OnUserAuthenticated(Core::Util::Snid snid) override;
    bool OnUserRegistered(Core::Util::Snid snid) override;
    bool OnSetGameLanguage(const std::string& inGameLocale) override;
    bool OnLevelUp(const std::string& level) override;
    bool OnFtueCompleted() override;
    bool OnTutorialCompleted(const std::string& tutorialName) override;
    bool Count(const std::string& counter, const Parameters& parameters, int value) override;
    bool OnGameAction(const std::string& gameAction, const Parameters& parameters, int value) override;

    bool OnLocalNotificationScheduled(const std::string& templateName, const std::string& notificationId,
                                      Base::DateTime utcDeliveryTime) override;
    bool OnLocalNotificationCanceled(const std::string& templateName, const std::string& notificationId) override;
    bool OnLocalNotificationClicked(const std::string& templateName, const std::string& notificationId) override;
    bool OnPushNotificationClicked(const std::string& sendKey) override;

    bool OnSuccessfulPurchase(const TransactionInfo& transactionInfo, const std::string& localCurrency,
                              double priceInLocalCurrency, const std::string& gameCurrency,
                              double amountOfGameCurrencyPurchased, double priceInUSD) override;
    bool OnGameEconomyAction(const std::string& currency, const std::string& categoryAndFeaturePath,
                             GameEconomy gameEconomy, double amount, double balanceAfter,
                             std::optional<double> paidAmountIfMixedSpend) override;

private:
    using Checks = Core::ErrorHandling::MultiPreconditions;

    enum class GameState { StartedApp, ShutDownApp, PausedApp, ResumedApp, StartedInteractive, StoppedInteractive };
    enum class LoadType { ColdBoot, AfterResume, AfterStopInteractive };
    enum class SessionEnd { NormalClose, Background };

    /// A wait that is being measured. Only its stretches in the foreground count.
    struct Load {
        LoadType Type{};
        Base::DateTime StretchStart;
        Base::TimeSpan Accumulated;
    };

    struct FrameKey {
        auto operator<=>(const FrameKey&) const = default;

        GamePhase Phase{};
        std::string UserData;
    };

    static constexpr Base::DateTime ZeroUtcValue = Base::DateTime::Min();

    Checks CheckNotDisposed(std::string_view operation) const;
    Checks CheckRunning(std::string_view operation) const;
    /// Also wants a text, which `name` stands for in the message.
    Checks CheckRunning(std::string_view operation, std::string_view name, bool hasText) const;

    /// Runs the body and, if that went well, the heartbeat.
    bool Perform(auto body) {
        if (!Attempt(body)) return false;
        InternalHeartBeat();
        return true;
    }
    bool Perform(const Checks& checks, auto body) { return checks && Perform(body); }

    bool InternalHeartBeat();
    void ChangeState(GameState state);
    void RefreshAppLoadId(std::string_view action);

    // Sessions.
    bool ContinueOrEndPreviousSession(Base::DateTime now);
    SessionRecord SessionUntil(Base::DateTime end) const;
    void TrackSessionStart(bool coldStart);
    void TrackSessionEnd(SessionEnd how, const SessionRecord& session);
    void RecordPotentialEndOfSession(bool save);
    void TrackPackageVersions();

    // What follows the authentication.
    void LogInstalled();
    void LogVisit();
    void LogOSLanguage();
    void LogDemographic();
    void LogSku();
    void LogNotifications();
    void LogAssociate();
    void LogDeviceIdentifier(const std::string& category, const std::string& identifier);
    bool IsDue(AnalyticsPreferences::Key lastSent, Base::TimeSpan interval) const;
    /// Notes the present time under that key, once the record has been accepted.
    Adapters::RecordOptions NotingTime(AnalyticsPreferences::Key lastSent);

    // Performance.
    void SendLoadTime(const Load& load, const std::string& userData);
    void AddFrameTime(const FrameKey& key, double frameTimeInMs);
    void CalculateFrameTimesAndSend();
    void SendFrameTimes(const FrameKey& key, const Statistics& statistics);

    SharedState& _state;
    const AnalyticsSettings& _settings;
    Adapters::TrackServiceBase& _track;
    AnalyticsHooks& _hooks;
    AnalyticsSampler& _sampler;
    DefaultAnalyticsTelemetryBase& _telemetry;
    AnalyticsPreferences _preferences;

    GameState _lastState = GameState::StartedApp;
    Base::DateTime _lastStateTime;
    bool _appPaused = false;
    Base::DateTime _sessionStart;
    Base::DateTime _sessionActive;    ///< When the application first became interactive.
    Base::DateTime _subSessionStart;  ///< The start, or the last resume.
    Base::DateTime _subSessionEnd;    ///< The last pause.
    Base::TimeSpan _endRecordedAt;    ///< On the steady clock, which spaces the heartbeat's records of the end.

    std::optional<Core::Util::Snid> _authenticatedSnid;
    Base::DateTime _lastVisit;

    std::optional<Load> _load;
    bool _isAppInteractive = false;
    bool _afterStartInteractive = false;

    std::map<FrameKey, FrameData> _totalFrameTimes;
    int _numberOfPerfSamples = 0;
    double _accumulatedFrameTime = 0;
    SendSchedule _frameTimeSchedule;

    bool _disposed = false;
    Base::Owner _successActions;
};

}  // namespace Korvane::Metrics::Analytics
