/*
 * Turns table signals into sounds, some for any player's move and some just for the local
 * player's, told apart by IsMine.
 */
#include "shell/audio/GameAudioController.h"

#include "game/model/players/MyPlayer.h"

namespace Skerrow::Game::Controllers {

GameAudioController::GameAudioController(Tarnwick::Audio::AudioMixerService& audioMixerService,
                                         const AudioClipsData& audioClipsData, const MyPlayer& myPlayer)
    : AudioController(audioMixerService, audioClipsData), _myPlayer(myPlayer) {}

void GameAudioController::OnPassMove(const GameMoveSignal<PassMove>& signal) {
    const PassMove& move = signal.Move;
    // The delay puts this sound after the one for the pass itself. If the local player times out
    // and a pile is cleared, Timeout and PassDrawCard start at once and Pass follows 0.25 seconds
    // later.
    if (move.ClearedPileAmount > 0) PlaySfxWithDelay(AudioClipType::Pass, 0.25f);
    // Another player's timeout sounds like an ordinary pass.
    if (move.IsTimeout && IsMine(move.Player)) PlaySfx(AudioClipType::Timeout);
    PlaySfx(AudioClipType::PassDrawCard);
}

void GameAudioController::OnThrowCardMove(const GameMoveSignal<ThrowCardMove>& signal) {
    if (IsMine(signal.Move.Player)) PlaySfx(AudioClipType::CardThrow);
}

void GameAudioController::OnInitialDrawCard(const InitialCardDrawSignal& signal) {
    if (IsMine(signal.Player)) PlaySfx(AudioClipType::CardDraw);
}

void GameAudioController::OnSkerrowMeterAnimationEvent(const SkerrowMeterAnimationEventSignal& signal) {
    using enum SkerrowMeterAnimationEventType;
    if (signal.Event == Increment) PlaySfx(AudioClipType::SkerrowMeter);
    // The gain waits one second, while increments sound immediately.
    if (signal.Event == RewardGain) PlaySfxWithDelay(AudioClipType::SkerrowMeterRewardGain, 1);
}

}  // namespace Skerrow::Game::Controllers
