/*
 * Keeps the main screen's state, a queue of actions waiting for a suitable state, and a short
 * lock. A state change is announced to listeners first, then the due actions run one by one. The
 * lock is separate from the state and is judged by its age when read, so no timer is needed.
 */
#include "ui/meta/state/MainScreenData.h"

#include <algorithm>
#include <utility>

#include "base/Clock.h"

namespace Skerrow::Game::Views {

void MainScreenData::SetState(MainScreenState state) {
    if (state == _state) return;
    // The exchange stores the new state before listeners are called, so State() already agrees
    // with what they are told.
    MainScreenStateChange.Raise(std::exchange(_state, state), state);
    RunQueuedActions();
}

void MainScreenData::PerformOnContext(const Base::Owner& owner, std::string tag, MainScreenCondition condition,
                                      std::function<void()> action) {
    // An action that runs at once is never queued, so there is nothing to cancel afterwards.
    if (condition(_state)) return action();
    _stateChangeActions.push_back({&owner, std::move(tag), std::move(condition), owner.Guard(std::move(action))});
}

void MainScreenData::CancelActionOnContext(const Base::Owner& owner, std::string_view tag) {
    const auto match = std::ranges::find_if(
        _stateChangeActions, [&](const QueuedAction& queued) { return queued.Owner == &owner && queued.Tag == tag; });
    if (match != _stateChangeActions.end()) _stateChangeActions.erase(match);
}

MainScreenLock MainScreenData::Lock() const {
    // A lock taken at 10 s still holds at 13 s exactly, and reads as None just after.
    return !_lastLockTime || Base::Clock::Steady() - *_lastLockTime > LockTimeout ? MainScreenLock::None : _lastLock;
}

void MainScreenData::PerformLock(MainScreenLock kind) {
    _lastLock = kind;
    _lastLockTime = Base::Clock::Steady();
}

void MainScreenData::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State != ConnectionState::Connected) Unlock();
}

void MainScreenData::RunQueuedActions() {
    // An action may change the state and the queue, so the search starts afresh after each.
    const auto isDue = [this](const QueuedAction& queued) { return queued.Condition(_state); };
    while (true) {
        // The search runs from the back: if A and then B were queued and both are due, B runs
        // first.
        const auto due = std::find_if(_stateChangeActions.rbegin(), _stateChangeActions.rend(), isDue);
        if (due == _stateChangeActions.rend()) return;
        // The action is moved out and its entry erased before the call, so it can queue or cancel
        // others without disturbing itself or running twice.
        const std::function<void()> action = std::move(due->Action);
        // A reverse iterator's base lies one past its element, so stepping on by one gives the
        // element itself.
        _stateChangeActions.erase(std::next(due).base());
        action();
    }
}

}  // namespace Skerrow::Game::Views
