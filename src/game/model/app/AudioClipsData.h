#pragma once

#include <map>
#include <vector>

#include "base/Enum.h"
#include "game/foundation/audio/AudioCollection.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data {

NAMED_ENUM(AudioClipType, None, MainMenuMusic, InGameMusic, Button, Fireworks, GameEnd, Close, Pass, Timeout,
           BottomButton, SkerrowMeter, CardThrow, CardDraw, SkerrowCardReceive, Attack, ShovelFlight, StartButton,
           CancelButton, Construction, ConstructionComplete, SkerrowMeterRewardGain, ShovelContact, CoinGain,
           GiftBoxRewardGain, IslandSwipe, NotEnoughResource, PassDrawCard, StarGain);

struct AudioClipEntry {
    Data::AudioClipType AudioClipType = Data::AudioClipType::None;
    Tarnwick::Audio::AudioCollection AudioCollection;
};

/// The game's sound table, as the application writes it down.
struct AudioClipEntryDataHolder {
    std::vector<AudioClipEntry> AudioClipEntries;
};

/// Finds the clip for each cue of the game.
class AudioClipsData {
public:
    /// Of two entries of one type, the later holds.
    explicit AudioClipsData(const AudioClipEntryDataHolder& holder) {
        for (const AudioClipEntry& entry : holder.AudioClipEntries) {
            _audioCollections[entry.AudioClipType] = entry.AudioCollection;
        }
    }

    /// No clip, which plays as silence, for a type or a bank that the table lacks.
    Engine::AudioClip GetClip(AudioClipType type, int audioBankNo = 0) const {
        const auto found = _audioCollections.find(type);
        return found == _audioCollections.end() ? Engine::AudioClip() : found->second[audioBankNo];
    }

private:
    std::map<AudioClipType, Tarnwick::Audio::AudioCollection> _audioCollections;
};

}  // namespace Skerrow::Game::Models::Data
