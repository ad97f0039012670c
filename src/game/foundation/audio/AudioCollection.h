#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Tarnwick::Audio {

/// Clips that can stand in for each other.
struct ClipBank {
    std::vector<Engine::AudioClip> Clips;
};

/// One sound of the game, in numbered banks of variations.
struct AudioCollection {
    std::vector<ClipBank> Banks;
    /// Suggestions for whoever plays it; the mixer service applies neither by itself.
    std::string AudioGroup;
    float Volume = 1;

    int BankCount() const { return static_cast<int>(Banks.size()); }

    /// A random clip of the bank; no clip when that is empty or past the last. A negative number throws.
    Engine::AudioClip operator[](int bank) const;
    Engine::AudioClip AudioClip() const { return (*this)[0]; }
};

}  // namespace Tarnwick::Audio
