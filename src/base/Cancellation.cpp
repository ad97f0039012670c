/*
 * Keeps a flag and a list of callbacks in a state shared by a source and its tokens. The mutex
 * decides whether a callback is queued before cancellation or run at once after it.
 */
#include "base/Cancellation.h"

#include <mutex>

#include "base/Event.h"

namespace Base {

struct Detail::CancellationState {
    std::mutex Mutex;
    bool Canceled = false;
    Event<> OnCancel;
};

bool CancellationToken::IsCancellationRequested() const {
    if (!_state) return false;
    std::lock_guard lock(_state->Mutex);
    return _state->Canceled;
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    {
        std::lock_guard lock(_state->Mutex);
        // Checking and subscribing under one lock keeps a callback from slipping in after `Cancel`
        // has raised the event.
        if (!_state->Canceled) return _state->OnCancel.Subscribe(std::move(callback));
    }
    callback();
    return {};
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<Detail::CancellationState>();
}

void CancellationSource::Cancel() const {
    const auto state = _token._state;
    {
        std::lock_guard lock(state->Mutex);
        if (std::exchange(state->Canceled, true)) return;
    }
    // Raised without the lock, so callbacks may query the token or register more without deadlock.
    state->OnCancel.RaiseSafely();
    state->OnCancel.Clear();
}

}  // namespace Base
