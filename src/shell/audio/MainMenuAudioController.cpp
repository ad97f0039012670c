/*
 * Times the main screen's sounds against its animations. Single delayed sounds are handed to the
 * mixer service, while the row of hammer blows is a tween that this controller owns and can kill.
 */
#include "shell/audio/MainMenuAudioController.h"

#include "engine/tween/Tweens.h"
#include "game/model/islands/ConstructionFlow.h"
#include "game/model/rewards/PendingReward.h"

namespace Skerrow::Game::Controllers {

namespace {

// Ten blows 0.2 seconds apart: the first falls at 0.2 seconds, the last at 2 seconds, and the
// completion sound follows it.
constexpr int HammerBlows = 10;
constexpr float SecondsBetweenBlows = 0.2f;

}  // namespace

void MainMenuAudioController::OnAttackRaidAnimationInitiated(const AttackRaidAnimationInitiatedSignal& signal) {
    if (signal.AttackType == AttackType::Raid) {
        PlaySfxWithDelay(AudioClipType::ShovelFlight, 2);
        PlaySfxWithDelay(AudioClipType::ShovelContact, 2.5f);
    } else {
        // Covers every attack type except Raid.
        PlaySfxWithDelay(AudioClipType::Attack, 1);
    }
}

void MainMenuAudioController::OnNewIslandUnlockAnimationEvent(const NewIslandUnlockAnimationEventSignal& signal) {
    if (signal.Type == NewIslandAnimationEventType::Fireworks) PlaySfx(AudioClipType::Fireworks);
    // Only the card's appearance gets past this line; the fireworks have been dealt with above.
    if (signal.Type != NewIslandAnimationEventType::GainCardAppear) return;

    PlaySfxWithDelay(AudioClipType::GiftBoxRewardGain, 1.25f);
    // Counted from the same moment as the gift box sound, so the coins follow it by 1.75 seconds.
    if (signal.Item == RewardEntryType::Coin) PlaySfxWithDelay(AudioClipType::CoinGain, 3);
}

void MainMenuAudioController::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    // Other states of the flow make no sound.
    if (signal.ConstructionFlow->FlowState() != ConstructionFlowState::Succeeded) return;

    Engine::Sequence hammering;
    for (int blow = 0; blow < HammerBlows; ++blow) {
        hammering.Append(
            Engine::Tweens::DelayedCall(SecondsBetweenBlows, [this] { PlaySfx(AudioClipType::Construction); }));
    }
    // Kept in the field because the callbacks use this controller, so Dispose must be able to stop
    // them.
    _constructionTween = std::move(hammering)
                             .OnComplete([this] { PlaySfx(AudioClipType::ConstructionComplete); })
                             .Unscaled()
                             .Start(*this);
}

void MainMenuAudioController::OnMatchmaking(const MatchmakingSignal& signal) {
    if (signal.SignalState != MatchmakingSignal::State::Success) return;
    const bool entered = signal.SignalType == MatchmakingSignal::Type::Enter;
    PlaySfx(entered ? AudioClipType::StartButton : AudioClipType::CancelButton);
}

void MainMenuAudioController::OnRewardClaimConfirmed(const RewardClaimConfirmedSignal& signal) {
    const PendingRewardPtr& reward = signal.PendingReward;
    // The comparison relies on the order of the enumerators: only types declared with a value
    // above ThemeReward pass. Moving or inserting one can change which claims are heard.
    if (reward && reward->Type > PendingRewardType::ThemeReward && reward->HasEntry(RewardEntryType::Coin)) {
        PlaySfx(AudioClipType::CoinGain);
    }
}

}  // namespace Skerrow::Game::Controllers
