/*
 * Moves started tweens on by the frame's time and carries out the commands given to them. Each
 * move hands the new time to the root node, then kills the tween if that has finished and is not
 * kept. Completing, rewinding and killing raise the epoch before they touch the root, which
 * cancels a move that is still under way further up the stack.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/TweenNode.h"

namespace Engine {

RunningTween::RunningTween(std::unique_ptr<TweenNode> root, Base::Lifetime owner)
    : _root(std::move(root)), _owner(std::move(owner)) {}

RunningTween::~RunningTween() = default;

bool RunningTween::IsPlaying() const {
    return IsActive() && !_rewound && !_root->IsFinished();
}

void RunningTween::Advance(float delta, float unscaledDelta) {
    if (!IsPlaying()) return;
    const TweenSettings& settings = _root->Settings;
    // A negative scale counts as 0, so time never runs backwards here.
    const float step = (settings.Unscaled ? unscaledDelta : delta) * std::max(settings.TimeScale, 0.0f);
    MoveTo(_time + step, InnerCallbacks::Run);
}

void RunningTween::Complete(InnerCallbacks callbacks) {
    if (!IsActive() || _root->IsFinished() || std::isinf(_root->TotalDuration())) return;
    ++_epoch;
    MoveTo(_root->TotalDuration(), callbacks);
}

void RunningTween::MoveTo(double time, InnerCallbacks callbacks) {
    _time = time;
    const TweenPass pass(*this, true, callbacks == InnerCallbacks::Run);
    _root->Seek(time, pass);
    // If a callback has killed or restarted the tween, the pass is cancelled and that command
    // stands.
    if (!pass.IsCancelled() && _root->IsFinished() && !_root->Settings.Kept) Kill();
}

void RunningTween::Rewind() {
    if (!IsActive()) return;
    ++_epoch;
    _time = 0;
    _rewound = true;
    _root->Reset(TweenPass(*this, false, false));
}

void RunningTween::Restart() {
    Rewind();
    _rewound = false;
}

void RunningTween::SetTimeScale(float scale) {
    _root->Settings.TimeScale = scale;
}

void RunningTween::Kill() {
    if (!IsActive()) return;
    KillSilently();
    // The pass is made after the epoch was raised, or it would be cancelled from the start. The
    // tween already counts as killed, so a callback that kills it again changes nothing.
    _root->CallKillCallbacks(TweenPass(*this, true, true));
}

void RunningTween::KillSilently() {
    if (!std::exchange(_killed, true)) ++_epoch;
}

TweenHandle TweenRunner::Start(std::unique_ptr<TweenNode> root, Base::Lifetime owner) {
    return TweenHandle(_tweens.emplace_back(std::make_shared<RunningTween>(std::move(root), std::move(owner))));
}

void TweenRunner::Advance(float delta, float unscaledDelta) {
    // Tweens that are started meanwhile wait for the next frame.
    const size_t count = _tweens.size();
    // Goes by index, since a tween started by a callback may move the vector's contents.
    for (size_t i = 0; i < count; ++i) _tweens[i]->Advance(delta, unscaledDelta);

    // Freed apart from the erasing, since the destructor of something a callback holds may start a tween.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        if (!_tweens[i]->IsActive()) std::exchange(_tweens[i], nullptr).reset();
    }
    std::erase(_tweens, nullptr);
}

void TweenRunner::Clear() {
    // The list is empty before the tweens are destroyed, so one that a destructor starts goes into
    // the new list.
    std::exchange(_tweens, {}).clear();
}

}  // namespace Engine
