/*
 * Writes two ids to the preferences as the signals for them arrive. The keys are built once, in
 * the constructor, so a later switch between production and development servers does not move
 * them.
 */
#include "game/model/app/CachedData.h"

#include "game/model/app/GamePrefsManager.h"

namespace Skerrow::Game::Models::Data {

CachedData::CachedData(IPrefsManager& prefsManager)
    : LastGameId(prefsManager.GetPrefKey(SkerrowGamePref::LastGameId)),
      LastAttackedRaidedRevengedUserId(prefsManager.GetPrefKey(SkerrowGamePref::LastAttackedRaidedRevengedUserId)) {}

void CachedData::OnGameStart(const GameStartedSignal& signal) {
    LastGameId.SetValue(signal.GameId);
}

void CachedData::OnAttackRaidConfirm(const AttackRaidConfirmedSignal& signal) {
    LastAttackedRaidedRevengedUserId.SetValue(signal.TargetUserData.UserId);
}

}  // namespace Skerrow::Game::Models::Data
