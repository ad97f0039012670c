#pragma once

#include <optional>

#include "base/Cancellation.h"
#include "base/Task.h"
#include "engine/scene/Routine.h"

namespace Korvane::Core::Tasks {

class EngineTaskRunner;

/// Joins the engine's routines and tasks. Main thread only, except for canceling.
namespace EngineTaskUtil {

/// How many routines may be under way at the same time.
inline constexpr int MaxEngineCoroutines = 256;

EngineTaskRunner& Runner();

/// Starts the routine at once. The task succeeds at its end, fails with what it throws, and is canceled with the token.
Base::Task<> RunEngineCoroutine(Engine::Routine routine, const Base::CancellationToken& cancellationToken = {});

/// A routine that waits until the task has ended or the time is up; none when too many are under way.
std::optional<Engine::Routine> ToEngineCoroutineInternal(Base::Task<> task, std::optional<Base::TimeSpan> timeout = {});

/// The same, started.
std::optional<Engine::RoutineHandle> ToEngineCoroutine(Base::Task<> task, std::optional<Base::TimeSpan> timeout = {});

/// Gives every routine one step, for where no frames run.
void PumpEngineCoroutines();

/// Stops every routine. Their tasks never end.
void Cleanup();

}  // namespace EngineTaskUtil
}  // namespace Korvane::Core::Tasks
