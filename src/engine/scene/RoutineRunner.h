#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Owner.h"
#include "engine/scene/Routine.h"

namespace Engine {

/// A started routine.
struct RunningRoutine {
    bool MayGoOn() const { return !Stopped && Owner.IsAlive(); }

    /// Frees the coroutine and its variables, unless it is executing; then that happens when it next waits.
    void Stop();

    std::optional<Routine> Body;
    Base::Lifetime Owner;
    bool Executing = false;
    bool Stopped = false;
};

/// Resumes the world's routines, in the order they were started.
class RoutineRunner {
public:
    /// The routine has not run yet, so that its starter can note the handle first.
    std::shared_ptr<RunningRoutine> Add(Routine body, Base::Lifetime owner);

    /// Runs the routine up to its next wait, if the present one is over.
    static void Resume(RunningRoutine& routine);

    void Advance();
    void Clear();

private:
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace Engine
