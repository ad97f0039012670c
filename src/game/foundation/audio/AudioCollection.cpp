/*
 * Picks a random clip from a numbered bank: with two banks, 0 and 1 draw, 2 gives no clip and -1
 * throws.
 */
#include "game/foundation/audio/AudioCollection.h"

#include "base/Exception.h"
#include "game/foundation/utilities/CollectionUtils.h"

namespace Tarnwick::Audio {

Engine::AudioClip AudioCollection::operator[](int bank) const {
    if (bank < 0) throw Base::ArgumentOutOfRangeException("A bank number cannot be negative");
    if (bank >= BankCount()) return {};
    return Skerrow::CollectionUtils::GetRandom(Banks[bank].Clips);
}

}  // namespace Tarnwick::Audio
