/*
 * Defines what the sampler shows its subscribers for each question: the changeable answer in the
 * base, and the details of the record in the derived structs. One object passes through all
 * subscribers of an event.
 */
#pragma once

#include <string>

#include "analytics/metrics/AnalyticsTypes.h"

namespace Korvane::Metrics::Analytics {

/// A question to the sampler's subscribers; the kinds below add what the record is about.
struct SamplerBaseEventArgs {
    // The sampler overwrites this initial value with its own default before it raises the event.
    bool Tracked = true;  ///< The answer so far, which each subscriber may change.
};

struct GameLanguageSamplerEventArgs : SamplerBaseEventArgs {};
struct LevelUpSamplerEventArgs : SamplerBaseEventArgs {};
struct FtueCompletedSamplerEventArgs : SamplerBaseEventArgs {};
struct PushNotificationSamplerEventArgs : SamplerBaseEventArgs {};

// The sampler fills these structs by position, base first, so the order of members must match the
// values it passes.
struct TutorialCompletedSamplerEventArgs : SamplerBaseEventArgs {
    std::string TutorialName;
};

struct CountSamplerEventArgs : SamplerBaseEventArgs {
    std::string Counter;
    Analytics::Parameters Parameters;
};

struct GameActionSamplerEventArgs : SamplerBaseEventArgs {
    std::string GameAction;
    Analytics::Parameters Parameters;
};

struct LocalNotificationSamplerEventArgs : SamplerBaseEventArgs {
    std::string TemplateName;
};

struct GameEconomyActionSamplerEventArgs : SamplerBaseEventArgs {
    std::string Currency;
    std::string CategoryAndFeaturePath;
};

struct TrackFrameTimeSamplerEventArgs : SamplerBaseEventArgs {
    Analytics::GamePhase GamePhase{};
    std::string UserData;
};

struct RecordedEventSamplerEventArgs : SamplerBaseEventArgs {
    // Stands before the phase and the user data, and the sampler's call relies on that.
    std::string EventName;
    Analytics::GamePhase GamePhase{};
    std::string UserData;
};

}  // namespace Korvane::Metrics::Analytics
