#pragma once

#include <cstdint>
#include <functional>

#include "base/Numbers.h"
#include "engine/tween/Tweens.h"

namespace Skerrow::Game::Views {

/// Counts from one amount to another, and ends on exactly that one however large it is.
inline Engine::Tween CountUp(std::int64_t from, std::int64_t to, float seconds,
                             std::function<void(std::int64_t)> show) {
    const double distance = static_cast<double>(to) - static_cast<double>(from);
    return Engine::Tweens::Number(0, 1, seconds, [=, show = std::move(show)](float progress) {
        show(progress >= 1 ? to : Base::RoundToInt<std::int64_t>(static_cast<double>(from) + distance * progress));
    });
}

}  // namespace Skerrow::Game::Views
