/*
 * Passes each call on to a running tween that is held only weakly, so a handle never keeps a
 * finished tween alive. The lock holds the tween for the length of the call, even if a callback
 * makes its runner drop it.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenRunner.h"

namespace Engine {

bool TweenHandle::IsActive() const {
    const auto running = _running.lock();
    return running && running->IsActive();
}

bool TweenHandle::IsPlaying() const {
    const auto running = _running.lock();
    return running && running->IsPlaying();
}

void TweenHandle::Kill() const {
    if (const auto running = _running.lock()) running->Kill();
}

void TweenHandle::Complete(InnerCallbacks callbacks) const {
    if (const auto running = _running.lock()) running->Complete(callbacks);
}

void TweenHandle::CompleteAndKill() const {
    // Held on to, since the completion callback may put another tween into this handle.
    if (const auto running = _running.lock()) {
        running->Complete(InnerCallbacks::Skip);
        running->Kill();
    }
}

void TweenHandle::Rewind() const {
    if (const auto running = _running.lock()) running->Rewind();
}

void TweenHandle::Restart() const {
    if (const auto running = _running.lock()) running->Restart();
}

void TweenHandle::SetTimeScale(float scale) const {
    if (const auto running = _running.lock()) running->SetTimeScale(scale);
}

// A slot that was moved from refers to nothing, so its end kills nothing.
OwnedTween::~OwnedTween() {
    if (const auto running = _running.lock()) running->KillSilently();
}

OwnedTween& OwnedTween::operator=(OwnedTween&& other) {
    // The new tween is in place before the old one is killed, so a kill callback that looks at
    // this slot finds the new one. Moving a slot onto itself kills nothing.
    const TweenHandle replaced(std::exchange(_running, std::exchange(other._running, {})));
    replaced.Kill();
    return *this;
}

}  // namespace Engine
