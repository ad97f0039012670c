#pragma once

#include "game/foundation/persistence/PrefProperty.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/RaidSignals.h"

namespace Skerrow::Game::Models::Data {

/// Remembers the last game and the last target across launches.
struct CachedData {
    explicit CachedData(IPrefsManager& prefsManager);

    PrefLong LastGameId;
    PrefLong LastAttackedRaidedRevengedUserId;

    void OnGameStart(const GameStartedSignal& signal);
    void OnAttackRaidConfirm(const AttackRaidConfirmedSignal& signal);
};

}  // namespace Skerrow::Game::Models::Data
