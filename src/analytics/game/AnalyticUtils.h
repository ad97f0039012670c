#pragma once

#include <cstdint>
#include <string>

#include "analytics/game/KTrackData.h"
#include "analytics/metrics/AnalyticsTypes.h"
#include "base/Text.h"
#include "game/model/Forward.h"
#include "game/model/rewards/RewardEntry.h"
#include "tracking/model/calls/EconomyCalls.h"
#include "tracking/model/calls/UsageCalls.h"

/// The words and record shapes that the analytics controllers share.

namespace Skerrow::Game::Controllers::Analytics::AnalyticUtils {

const std::string& AppVersion();

template <Base::NamedEnum E>
std::string LowerName(E value) {
    return Base::ToLower(Base::EnumName(value));
}

/// The currency word of a reward; empty for an unknown kind.
std::string ToAnalyticsString(RewardEntryType type);

/// How much of it the player has; 0 for what is not counted.
std::int64_t GetAmount(const MyUserData& userData, RewardEntryType type);

// Economy records carry the low 32 bits of their amounts.
Track::EconomyArgs Credit(std::string currency, std::int64_t amount, std::int64_t balance, Track::Taxonomy taxonomy);
Track::EconomyArgs Spend(std::string currency, std::int64_t amount, std::int64_t balance, Track::Taxonomy taxonomy);

/// Adds the last frame to the frame-time statistics.
void TrackFrame(const KTrackData& kTrackData, Metrics::GamePhase phase);

}  // namespace Skerrow::Game::Controllers::Analytics::AnalyticUtils
