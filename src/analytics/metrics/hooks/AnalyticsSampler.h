/*
 * Declares the sampler in two halves: a base with the events and the default, for those who
 * subscribe, and a final class with the questions, for those about to send a record. A question
 * raises the matching event with an argument object that starts from the default, and the bool
 * that comes back is the decision. The sampler itself sends and drops nothing; acting on the
 * answer is up to the caller.
 */
#pragma once

#include <string>
#include <string_view>

#include "analytics/metrics/hooks/SamplerEventArgs.h"
#include "base/Event.h"

namespace Korvane::Metrics::Analytics {

/// Lets the application decide, call by call, which of the non-critical records are sent.
class AnalyticsSamplerBase {
public:
    virtual ~AnalyticsSamplerBase() = default;

    /// The answer that holds unless a subscriber changes it.
    virtual bool DefaultTrackNonCritical() const = 0;
    // Takes effect from the next question, since the value is read anew each time. It still counts
    // after Dispose, when the default is the only answer left.
    virtual void SetDefaultTrackNonCritical(bool track) = 0;

    /// From then on no subscriber is asked.
    virtual void Dispose() = 0;

    // The arguments are passed by non-const reference, which is how a subscriber's answer gets
    // back. The hooks pass theirs as const because they only inform.
    Base::Event<GameLanguageSamplerEventArgs&> GameLanguage;
    Base::Event<LevelUpSamplerEventArgs&> LevelUp;
    Base::Event<FtueCompletedSamplerEventArgs&> FtueCompleted;
    Base::Event<TutorialCompletedSamplerEventArgs&> TutorialCompleted;
    Base::Event<CountSamplerEventArgs&> Count;
    Base::Event<GameActionSamplerEventArgs&> GameAction;
    Base::Event<LocalNotificationSamplerEventArgs&> LocalNotification;
    Base::Event<PushNotificationSamplerEventArgs&> PushNotification;
    Base::Event<GameEconomyActionSamplerEventArgs&> GameEconomyAction;
    Base::Event<TrackFrameTimeSamplerEventArgs&> TrackFrameTime;
    Base::Event<RecordedEventSamplerEventArgs&> RecordedEvent;
};

/// The asking side of the sampler. What a subscriber throws reaches the caller.
class AnalyticsSampler final : public AnalyticsSamplerBase {
public:
    // The value serves both as the answer when nobody subscribes and as the starting point that
    // subscribers see.
    explicit AnalyticsSampler(bool trackNonCritical) : _default(trackNonCritical) {}

    bool DefaultTrackNonCritical() const override { return _default; }
    void SetDefaultTrackNonCritical(bool track) override { _default = track; }
    // Nothing sets this back, so disposal is final. Questions may still be asked and get the
    // default, which may well be true.
    void Dispose() override { _disposed = true; }

    bool ShouldTrackGameLanguage();
    bool ShouldTrackLevelUp();
    bool ShouldTrackFtueCompleted();
    bool ShouldTrackTutorialCompleted(const std::string& tutorialName);
    bool ShouldTrackCount(const std::string& counter, const Parameters& parameters);
    bool ShouldTrackGameAction(const std::string& gameAction, const Parameters& parameters);
    bool ShouldTrackLocalNotification(const std::string& templateName);
    bool ShouldTrackPushNotification();
    bool ShouldTrackGameEconomyAction(const std::string& currency, const std::string& categoryAndFeaturePath);
    bool ShouldTrackFrameTime(GamePhase gamePhase, const std::string& userData);
    bool ShouldTrackRecordedEvent(GamePhase gamePhase, const std::string& userData, const std::string& eventName);

private:
    // Defined in the source file, so it can be instantiated only there; a new question belongs in
    // that file too.
    template <class Args, class... Values>
    bool Ask(std::string_view question, Base::Event<Args&>& event, const Values&... values);

    // Both flags are plain bools without a lock, so changing them while another thread asks needs
    // synchronization outside this class.
    bool _default;
    bool _disposed = false;
};

}  // namespace Korvane::Metrics::Analytics
