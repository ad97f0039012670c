/*
 * Answers whether a record should be sent. Each public question hands its own name, its event and
 * its values to Ask, which lets the subscribers change the default answer and returns what they
 * leave behind. Without subscribers, or once disposed, the answer is the default.
 */
#include "analytics/metrics/hooks/AnalyticsSampler.h"

#include "core/results/Preconditions.h"

namespace Korvane::Metrics::Analytics {

template <class Args, class... Values>
bool AnalyticsSampler::Ask(std::string_view question, Base::Event<Args&>& event, const Values&... values) {
    // Checked before the subscribers are looked at, so a question asked too late fails the
    // precondition even if nobody listens.
    const bool isLive = Core::ErrorHandling::Preconditions::False(
        _disposed, "AnalyticsSampler was already disposed when calling {0}()", question);
    if (!isLive || !event.HasHandlers()) return _default;

    // The inner braces fill the base struct, and the values then fill the derived members in the
    // order of their declaration.
    Args args{{.Tracked = _default}, values...};
    // All subscribers share this one object, so the last to write Tracked decides. With a default
    // of true, a first subscriber that sets false and a second that sets true give true.
    event.Raise(args);
    return args.Tracked;
}

bool AnalyticsSampler::ShouldTrackGameLanguage() {
    // __func__ must be read here: inside Ask it would yield "Ask" for each question.
    return Ask(__func__, GameLanguage);
}

bool AnalyticsSampler::ShouldTrackLevelUp() {
    return Ask(__func__, LevelUp);
}

bool AnalyticsSampler::ShouldTrackFtueCompleted() {
    return Ask(__func__, FtueCompleted);
}

bool AnalyticsSampler::ShouldTrackTutorialCompleted(const std::string& tutorialName) {
    return Ask(__func__, TutorialCompleted, tutorialName);
}

bool AnalyticsSampler::ShouldTrackCount(const std::string& counter, const Parameters& parameters) {
    return Ask(__func__, Count, counter, parameters);
}

bool AnalyticsSampler::ShouldTrackGameAction(const std::string& gameAction, const Parameters& parameters) {
    return Ask(__func__, GameAction, gameAction, parameters);
}

bool AnalyticsSampler::ShouldTrackLocalNotification(const std::string& templateName) {
    return Ask(__func__, LocalNotification, templateName);
}

bool AnalyticsSampler::ShouldTrackPushNotification() {
    return Ask(__func__, PushNotification);
}

bool AnalyticsSampler::ShouldTrackGameEconomyAction(const std::string& currency,
                                                    const std::string& categoryAndFeaturePath) {
    return Ask(__func__, GameEconomyAction, currency, categoryAndFeaturePath);
}

bool AnalyticsSampler::ShouldTrackFrameTime(GamePhase gamePhase, const std::string& userData) {
    return Ask(__func__, TrackFrameTime, gamePhase, userData);
}

bool AnalyticsSampler::ShouldTrackRecordedEvent(GamePhase gamePhase, const std::string& userData,
                                                const std::string& eventName) {
    // The event name moves to the front because the args struct declares it first. Passing the
    // values in parameter order would still compile, but would swap the name and the user data.
    return Ask(__func__, RecordedEvent, eventName, gamePhase, userData);
}

}  // namespace Korvane::Metrics::Analytics
