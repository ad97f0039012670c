/*
 * Draws 64-bit values from a seeded generator or a pool of system entropy, and derives fractions
 * and ranges from them. One mutex guards the generator and the pool.
 */
#include "base/Random.h"

#include <array>
#include <cerrno>
#include <mutex>
#include <random>

#include <unistd.h>

#include "base/Exception.h"

namespace Base::Random {
namespace {

std::mutex mutex;
std::optional<std::mt19937_64> seeded;
// 32 values of 8 bytes make 256, the most that getentropy gives in one call.
std::array<std::uint64_t, 32> entropy;
std::size_t entropyLeft = 0;

}  // namespace

std::uint64_t Bits() {
    std::lock_guard lock(mutex);
    if (seeded) return (*seeded)();
    if (entropyLeft == 0) {
        if (getentropy(entropy.data(), sizeof entropy) != 0) throw IOException("Cannot draw random numbers", errno);
        entropyLeft = entropy.size();
    }
    return entropy[--entropyLeft];
}

double Value() {
    // A double holds 53 significant bits, so the top 53 are scaled by 2^-53 and the result stays
    // below 1.
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int, as from -2000000000 to 2000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float Range(float min, float max) {
    return min + static_cast<float>(Value()) * (max - min);
}

void SetSeed(std::optional<std::uint64_t> seed) {
    std::lock_guard lock(mutex);
    seeded = seed ? std::optional(std::mt19937_64(*seed)) : std::nullopt;
}

}  // namespace Base::Random
