/*
 * Makes a version 4 GUID from two random 64-bit draws.
 */
#include "base/Guid.h"

#include "base/Format.h"
#include "base/Random.h"

namespace Base {

std::string NewGuid() {
    const std::uint64_t high = Random::Bits();
    const std::uint64_t low = Random::Bits();
    const std::uint64_t version = 0x4000 | (high & 0x0FFF);
    // The top 14 bits of the draw, clear of the 48 that fill the last group.
    const std::uint64_t variant = 0x8000 | (low >> 50);
    return Format("{0:x8}-{1:x4}-{2:x4}-{3:x4}-{4:x12}", high >> 32, (high >> 16) & 0xFFFF, version, variant,
                  low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Base
