#include "core/logging/LogSampler.h"

#include <cstdint>
#include <random>

#include "base/Random.h"

namespace Korvane::Core::KLogger {
namespace {

/// A number from 0 up to 1 that is the same for an id on every run and platform.
double DrawFor(std::string_view userId) {
    std::uint32_t hash = 2166136261;  // FNV-1a
    for (const unsigned char byte : userId) hash = (hash ^ byte) * 16777619;
    return std::mt19937(hash)() / 0x1p32;
}

}  // namespace

bool LogSampler::IsSampled(std::optional<std::string_view> userId) {
    if (!_sampleByUser) return _sampleRate >= Base::Random::Value();
    if (userId) _isUserSampled = _sampleRate >= DrawFor(*userId);
    return _isUserSampled;
}

}  // namespace Korvane::Core::KLogger
