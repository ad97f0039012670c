/*
 * Watches reward claims and scene changes, and shows an interstitial at the chosen ones if the ad
 * manager has one ready.
 */
#include "shell/ads/InterstitialAdsController.h"

#include "game/model/ads/ISkerrowAdManager.h"
#include "game/model/app/TutorialData.h"
#include "game/model/rewards/RewardsData.h"

namespace Skerrow::Game::Controllers {

void InterstitialAdsController::OnRewardClaim(const RewardClaimConfirmedSignal& signal) {
    // The reward is tested here because its type is read just below.
    if (_tutorialData.State() != TutorialState::Inactive || !signal.PendingReward) return;

    using enum PendingRewardType;
    const PendingRewardType type = signal.PendingReward->Type;
    if (type == Attack || type == Raid || type == Revenge) ShowIfReady();
}

void InterstitialAdsController::OnSceneChange(const SceneChangeCompleteSignal& signal) {
    const bool leftTheTable = signal.PreviousScene == SceneType::Game && signal.NewScene == SceneType::MainMenu;
    // Before the first game over the stored result is empty, which does not equal Loss, so no ad
    // is shown.
    if (leftTheTable && _lastResult == GameResult::Loss && !_rewardsData.HasReward(PendingRewardType::GameEnd)) {
        ShowIfReady();
    }
}

void InterstitialAdsController::ShowIfReady() {
    // Without a ready ad the moment simply passes; nothing is queued for later.
    if (_adManager.IsAdReady(AdType::Interstitial)) _adManager.ShowAd({.AdType = AdType::Interstitial});
}

}  // namespace Skerrow::Game::Controllers
