#include "engine/scene/RoutineRunner.h"

#include <utility>

#include "engine/host/Console.h"

namespace Engine {

void RunningRoutine::Stop() {
    Stopped = true;
    if (Executing) return;

    // Moved out first, since the destructor of a variable may stop this routine again.
    const std::optional<Routine> ended = std::exchange(Body, std::nullopt);
}

std::shared_ptr<RunningRoutine> RoutineRunner::Add(Routine body, Base::Lifetime owner) {
    return _routines.emplace_back(std::make_shared<RunningRoutine>(RunningRoutine{std::move(body), std::move(owner)}));
}

void RoutineRunner::Resume(RunningRoutine& routine) {
    if (routine.MayGoOn()) {
        Routine& body = *routine.Body;
        routine.Executing = true;
        try {
            // The owner may end between an inner routine and the one that awaits it.
            if (body.IsWaitOver()) {
                while (routine.MayGoOn() && !body.IsDone()) {
                    body.ResumeInnermost();
                    if (!body.IsBetweenWaits()) break;
                }
            }
            routine.Stopped |= body.IsDone();
        } catch (...) {
            routine.Stopped = true;
            Console::Exception(std::current_exception());
        }
        routine.Executing = false;
    }
    if (!routine.MayGoOn()) routine.Stop();
}

void RoutineRunner::Advance() {
    // Routines that are started meanwhile have had their turn.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) Resume(*_routines[i]);
    std::erase_if(_routines, [](const auto& routine) { return !routine->Body; });
}

void RoutineRunner::Clear() {
    for (const auto& routine : std::exchange(_routines, {})) routine->Stop();
}

}  // namespace Engine
