/*
 * Declares the handlers that give table events their sounds, on top of the playback in
 * AudioController.
 */
#pragma once

#include "game/model/signals/GameSignals.h"
#include "game/model/signals/TableSignals.h"
#include "shell/audio/AudioController.h"

namespace Skerrow::Game::Controllers {

/// The sounds of the card table.
class GameAudioController : public AudioController {
public:
    GameAudioController(Tarnwick::Audio::AudioMixerService& audioMixerService, const AudioClipsData& audioClipsData,
                        const MyPlayer& myPlayer);

    void OnPassMove(const GameMoveSignal<PassMove>& signal);
    void OnThrowCardMove(const GameMoveSignal<ThrowCardMove>& signal);
    /// A call has no sound.
    void OnSkerrowMove() {}
    void OnInitialDrawCard(const InitialCardDrawSignal& signal);
    void OnSkerrowMeterAnimationEvent(const SkerrowMeterAnimationEventSignal& signal);
    void OnCoinGain() { PlaySfx(AudioClipType::CoinGain); }
    void OnGameOver() { PlaySfx(AudioClipType::GameEnd); }

private:
    // Compares addresses, not contents: a signal must refer to the very object given to the
    // constructor, as an equal copy would count as another player.
    bool IsMine(const IPlayer& player) const { return &player == &_myPlayer; }

    // A reference, so the player must outlive this controller.
    const IPlayer& _myPlayer;
};

}  // namespace Skerrow::Game::Controllers
