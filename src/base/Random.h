#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

/// The one source of chance. It draws on the system's entropy unless it is seeded, and is safe from any thread.
namespace Base::Random {

std::uint64_t Bits();

/// From 0 up to, but without, 1.
double Value();

/// From `min` up to, but without, `max`; `min` when that range is empty.
int Range(int min, int max);

float Range(float min, float max);

template <class Items>
void Shuffle(Items& items) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
        std::swap(items[count - 1], items[Range(0, count)]);
    }
}

/// Makes every later draw repeatable, or goes back to the system's entropy when given none.
void SetSeed(std::optional<std::uint64_t> seed);

}  // namespace Base::Random
