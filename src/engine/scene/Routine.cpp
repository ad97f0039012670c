/*
 * Implements coroutines that wait across frames and can await one another. Each promise owns the
 * routine it awaits, which forms a chain, and only the innermost unfinished frame is resumed.
 * Start registers the chain with the world's runner and runs it to its first wait; Step does the
 * same stretch by hand. An exception climbs the chain through FinishInner until the outermost
 * frame hands it to the caller.
 */
#include "engine/scene/Routine.h"

#include "base/Format.h"
#include "engine/host/Console.h"
#include "engine/host/FrameClock.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Keeps the rounding of a float from costing a whole frame.
constexpr double TimeTolerance = 1e-6;

double Now(bool unscaled) {
    return unscaled ? Time().UnscaledNow() : Time().Now();
}

}  // namespace

// A wait of 0 seconds made in frame 10 ends in frame 11: its deadline has passed already, but the
// frame count holds it back.
Wait::Wait(float seconds, bool unscaled)
    : _firstFrame(Time().FrameCount() + 1), _deadline(Now(unscaled) + seconds - TimeTolerance), _unscaled(unscaled) {}

bool Wait::IsOver() const {
    if (_condition) return _condition();
    return Time().FrameCount() >= _firstFrame && Now(_unscaled) >= _deadline;
}

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && running->MayGoOn();
}

void RoutineHandle::Stop() const {
    if (const auto running = _running.lock()) running->Stop();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The new frame is in place before the old one is destroyed on return, so destructors that run
    // then see a consistent routine. Self-assignment keeps the frame.
    const Routine replaced(std::exchange(_frame, std::exchange(other._frame, {})));
    return *this;
}

Routine::~Routine() {
    if (!_frame) return;

    // An inner routine may refer to this one's variables, so it goes first.
    _frame.promise()._inner = Routine(Frame());
    _frame.destroy();
}

RoutineHandle Routine::Start(const Base::Owner& owner) && {
    const auto running = World::Current().RunningRoutines().Add(std::move(*this), owner.GetLifetime());
    RoutineRunner::Resume(*running);
    return RoutineHandle(running);
}

RoutineHandle Routine::Start(Component& owner) && {
    if (!owner.Object().IsActiveInHierarchy()) {
        Console::Warning(Base::Format("A routine was not started, as \"{0}\" is inactive", owner.Object().Name()));
        return {};
    }
    const auto running = World::Current().RunningRoutines().Add(std::move(*this), owner.GetLifetime());
    // Handles of finished routines are pruned here, so the list does not grow with every start.
    std::erase_if(owner._routines, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    // Noted before the first run, so that the component can already stop the routine from within
    // it.
    owner._routines.emplace_back(running);
    RoutineRunner::Resume(*running);
    return RoutineHandle(running);
}

bool Routine::IsWaitOver() const {
    if (IsDone()) return true;
    const promise_type& innermost = Innermost().promise();
    // Nothing is waited for before the first run, or when an inner routine has just finished.
    return !innermost._waiting || innermost._wait.IsOver();
}

bool Routine::Step() {
    while (!IsDone()) {
        ResumeInnermost();
        // Without a pending wait, the frame has either awaited an inner routine or finished as
        // one, so the chain goes on within the same call.
        if (!IsBetweenWaits()) break;
    }
    return !IsDone();
}

Routine::Frame Routine::Innermost() const {
    const Routine& inner = _frame.promise()._inner;
    return inner.IsDone() ? _frame : inner.Innermost();
}

void Routine::ResumeInnermost() {
    const Frame innermost = Innermost();
    innermost.promise()._waiting = false;
    innermost.resume();
    // Only the outermost error surfaces here; an inner one is thrown into its awaiter when that
    // resumes.
    if (_frame.promise()._error) std::rethrow_exception(std::exchange(_frame.promise()._error, nullptr));
}

bool Routine::IsBetweenWaits() const {
    return !IsDone() && !Innermost().promise()._waiting;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(const Wait& wait) {
    if (wait.IsOver()) return {true};
    _wait = wait;
    _waiting = true;
    return {false};
}

Routine::promise_type::InnerAwaiter Routine::promise_type::await_transform(Routine&& inner) {
    // The awaiting frame suspends without marking a wait, which is how the driving loop knows to
    // run the inner routine at once.
    _inner = std::move(inner);
    return {this};
}

void Routine::promise_type::FinishInner() {
    const Routine finished = std::move(_inner);
    if (finished._frame && finished._frame.promise()._error) std::rethrow_exception(finished._frame.promise()._error);
}

}  // namespace Engine
