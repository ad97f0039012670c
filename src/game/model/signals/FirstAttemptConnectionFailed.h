#pragma once

#include <optional>

#include "base/Task.h"
#include "core/results/Result.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Signals {

/// Fired for every failed attempt to reach a game server, not only the first.
struct FirstAttemptConnectionFailed {
    /// The finished connect; none when the attempt failed before one was started.
    std::optional<Base::Task<Korvane::Core::ErrorHandling::Result<>>> Task;
};

}  // namespace Skerrow::Game::Models::Signals
