/*
 * Declares the main screen's sound handlers and the one tween they need to keep. Dispose has to
 * run before the controller's sounds are no longer wanted, as it cuts the hammering short.
 */
#pragma once

#include "engine/tween/TweenHandle.h"
#include "game/model/signals/GameSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "shell/audio/AudioController.h"

namespace Skerrow::Game::Controllers {

/// The sounds of the main screen; the delays match its animations.
class MainMenuAudioController : public AudioController {
public:
    using AudioController::AudioController;

    // Stops the hammering and its completion sound, but not the sounds from PlaySfxWithDelay,
    // which run on the mixer service.
    void Dispose() { _constructionTween.Kill(); }

    void OnAttackRaidAnimationInitiated(const AttackRaidAnimationInitiatedSignal& signal);
    void OnNewIslandUnlockAnimationEvent(const NewIslandUnlockAnimationEventSignal& signal);
    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal);
    void OnMatchmaking(const MatchmakingSignal& signal);
    void OnRewardClaimConfirmed(const RewardClaimConfirmedSignal& signal);
    void OnIslandSwipe() { PlaySfx(AudioClipType::IslandSwipe); }
    void OnInsufficientFunds() { PlaySfx(AudioClipType::NotEnoughResource); }
    void OnStarGain() { PlaySfxWithDelay(AudioClipType::StarGain, 3.35f); }

private:
    // Set when a construction succeeds, and holds the blows together with their closing sound.
    Engine::OwnedTween _constructionTween;
};

}  // namespace Skerrow::Game::Controllers
