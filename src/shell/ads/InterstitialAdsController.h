#pragma once

#include <optional>

#include "game/model/signals/GameSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/signals/SceneSignals.h"

namespace Skerrow::Game::Controllers {

/// Picks the moments for an interstitial: after a hit on an island, a lost game and a new theme.
class InterstitialAdsController {
public:
    InterstitialAdsController(ISkerrowAdManager& adManager, const RewardsData& rewardsData,
                              const TutorialData& tutorialData)
        : _adManager(adManager), _rewardsData(rewardsData), _tutorialData(tutorialData) {}

    void OnGameOver(const GameOverSignal& signal) { _lastResult = signal.Result; }
    void OnRewardClaim(const RewardClaimConfirmedSignal& signal);
    void OnSceneChange(const SceneChangeCompleteSignal& signal);
    void OnNewThemeNextClick() { ShowIfReady(); }

private:
    void ShowIfReady();

    ISkerrowAdManager& _adManager;
    const RewardsData& _rewardsData;
    const TutorialData& _tutorialData;
    std::optional<GameResult> _lastResult;
};

}  // namespace Skerrow::Game::Controllers
