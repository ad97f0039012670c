/*
 * Lets tasks wait for engine routines and routines wait for tasks. Each routine is wrapped in a
 * `SharedRoutine`, entered in a list and driven by `Drive`, which the engine runs frame by frame.
 * `PumpEngineCoroutines` steps the same wrappers directly through that list. The list has no lock,
 * so it relies on being used from one thread.
 */
#include "runtime/tasks/EngineTaskUtil.h"

#include <vector>

#include "base/Clock.h"
#include "base/Exception.h"
#include "core/results/Preconditions.h"
#include "runtime/tasks/EngineTaskRunner.h"

namespace Korvane::Core::Tasks::EngineTaskUtil {
namespace {

/// A routine that both the engine and the pump can step.
struct SharedRoutine {
    Engine::Routine Routine;
    Base::CancellationToken Token;
    // Kept here so that the registration lasts as long as the routine it belongs to.
    Base::Subscription Cancellation;
    bool Stepping = false;

    bool HasEnded() const { return Routine.IsDone() || Token.IsCancellationRequested(); }

    /// False once it has ended. A pump from within the routine's own step passes it by.
    bool Step() {
        // `exchange` sets the flag and returns its old value, so a nested call finds true and
        // skips the step.
        if (!HasEnded() && !std::exchange(Stepping, true)) {
            Routine.Step();
            Stepping = false;
        }
        return !HasEnded();
    }
};

// Held weakly, so that a routine that the engine stops gives up its place.
std::vector<std::weak_ptr<SharedRoutine>> engineCoroutines;

std::vector<std::shared_ptr<SharedRoutine>> Registered() {
    std::vector<std::shared_ptr<SharedRoutine>> routines;
    for (const auto& entry : engineCoroutines) {
        if (auto routine = entry.lock(); routine && !routine->HasEnded()) routines.push_back(std::move(routine));
    }
    // Drops the ended and expired entries, so the list holds only routines under way. The returned
    // pointers keep those alive for the caller.
    engineCoroutines.assign(routines.begin(), routines.end());
    return routines;
}

/// Null when there is no room.
std::shared_ptr<SharedRoutine> AddEngineCoroutine(Engine::Routine routine) {
    // Only routines still under way count: with 255 of them one more is accepted, with 256 it is
    // refused.
    const std::size_t count = Registered().size();
    if (!ErrorHandling::Preconditions::True(count < MaxEngineCoroutines, "Too many Engine coroutines are created {0}",
                                            count))
        return {};
    const auto shared = std::make_shared<SharedRoutine>(std::move(routine));
    engineCoroutines.push_back(shared);
    return shared;
}

// This frame owns the routine. When the engine destroys it, the last lasting reference goes and
// the weak entry in the list expires.
Engine::Routine Drive(std::shared_ptr<SharedRoutine> shared) {
    while (shared->Step()) {
        // Also wakes when the routine has ended, since a pump or a cancellation can end it between
        // two frames.
        co_await Engine::WaitUntil([&] { return shared->HasEnded() || shared->Routine.IsWaitOver(); });
    }
}

Engine::Routine EngineCoroutineRunner(Engine::Routine routine, Base::TaskCompletionSource<> result) {
    std::exception_ptr error;
    try {
        co_await std::move(routine);
    } catch (...) {
        error = std::current_exception();
    }
    // The `Try` forms are needed because a cancellation may already have completed the task.
    error ? result.TrySetException(error) : result.TrySetResult();
}

Engine::Routine ToEngineCoroutineHelper(Base::Task<> task, std::optional<Base::TimeSpan> timeout) {
    const Base::TimeSpan start = Base::Clock::Steady();
    while (!task.IsCompleted()) {
        co_await Engine::NextFrame();
        // Checked after a frame has passed, so even a timeout of zero waits one frame. A task that
        // is already complete waits for none.
        if (timeout && Base::Clock::Steady() - start > *timeout) break;
    }
}

}  // namespace

EngineTaskRunner& Runner() {
    return EngineTaskRunnerProvider::GetOrCreateInstance();
}

Base::Task<> RunEngineCoroutine(Engine::Routine routine, const Base::CancellationToken& cancellationToken) {
    const Base::TaskCompletionSource<> result;
    const auto wrapper = AddEngineCoroutine(EngineCoroutineRunner(std::move(routine), result));
    if (!wrapper) {
        const Base::InvalidOperationException refusal("Too many Engine coroutines are created.");
        return Base::FaultedTask(std::make_exception_ptr(refusal));
    }
    // The token must be in place before the routine starts. If it is already canceled, `HasEnded`
    // is true and the routine is never stepped.
    wrapper->Token = cancellationToken;
    wrapper->Cancellation = cancellationToken.Register([result] { result.TrySetCanceled(); });
    Runner().RunCoroutine(Drive(wrapper));
    return result.GetTask();
}

std::optional<Engine::Routine> ToEngineCoroutineInternal(Base::Task<> task, std::optional<Base::TimeSpan> timeout) {
    const auto waiting = AddEngineCoroutine(ToEngineCoroutineHelper(std::move(task), timeout));
    if (!waiting) return std::nullopt;
    // Not started yet, but it already takes one of the places until it ends or is destroyed.
    return Drive(waiting);
}

std::optional<Engine::RoutineHandle> ToEngineCoroutine(Base::Task<> task, std::optional<Base::TimeSpan> timeout) {
    auto waiting = ToEngineCoroutineInternal(std::move(task), timeout);
    if (!waiting) return std::nullopt;
    return Runner().RunCoroutine(std::move(*waiting));
}

void PumpEngineCoroutines() {
    // Walks a copy, so a step may start routines without disturbing the loop. Those are not in
    // this round.
    for (const auto& routine : Registered()) routine->Step();
}

void Cleanup() {
    // Destroying the runner stops the routines it drives. Clearing the list then takes the
    // remaining ones, driven elsewhere, out of reach of the pump and out of the count.
    EngineTaskRunnerProvider::Cleanup();
    engineCoroutines.clear();
}

}  // namespace Korvane::Core::Tasks::EngineTaskUtil
