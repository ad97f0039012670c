/*
 * Turns a playhead time into values and callbacks for a tree of nodes. `Seek` takes off the delay,
 * finishes the loops that were passed, and has the derived class show one time within a loop: a
 * value node writes an eased value, a sequence seeks its entries. The pass that goes down with the
 * time remembers the epoch it was made in, so a callback that kills or moves the tween stops the
 * rest of the step.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Numbers.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {
namespace {

/// Keeps the rounding of a float from costing a whole frame.
constexpr double Tolerance = 1e-6;

/// Beyond this, the loops that one step passes over are skipped.
constexpr int64_t MostLoopsInOneStep = 1000;

}  // namespace

TweenPass::TweenPass(const RunningTween& tween, bool ownCallbacks, bool innerCallbacks)
    : _tween(tween), _epoch(tween.Epoch()), _ownCallbacks(ownCallbacks), _innerCallbacks(innerCallbacks) {}

bool TweenPass::IsCancelled() const {
    return _tween.Epoch() != _epoch || !_tween.HasOwner();
}

// To a child, its own callbacks are inner ones; the inner flag stays as it is, so deeper sequences
// follow the same choice.
TweenPass TweenPass::ForChildren() const {
    TweenPass pass = *this;
    pass._ownCallbacks = _innerCallbacks;
    return pass;
}

TweenPass TweenPass::Silenced() const {
    TweenPass pass = *this;
    pass._ownCallbacks = pass._innerCallbacks = false;
    return pass;
}

// Each step notes its state before it calls back, since the callback may move the playhead itself.
void TweenNode::Seek(double time, const TweenPass& pass) {
    time -= Settings.Delay;
    // A node that has not begun is left untouched here, and its start value stays unread.
    if (time < -Tolerance) return Reset(pass);

    const bool atEnd = time >= PlayDuration() - Tolerance;
    // A sequence goes on seeking entries that are over; without this they would complete again at
    // each step.
    if (atEnd && _finished) return;
    time = atEnd ? PlayDuration() : std::max(time, 0.0);

    _begun = true;
    _finished = false;
    // `Reset` leaves `_everBegun` set, so neither a restart nor another loop of the sequence
    // around it runs `OnStart` again.
    if (!std::exchange(_everBegun, true)) pass.Call(Settings.OnStart);

    const int64_t loop = LoopAt(time);
    // Going back takes the target loop at once, while going forward finishes the loops between one
    // by one: from loop 0 to 5000 it starts at 4000.
    _loop = std::clamp(_loop, loop - MostLoopsInOneStep, loop);
    while (_loop < loop && !pass.IsCancelled()) FinishLoop(pass);
    if (pass.IsCancelled()) return;

    const double inLoop = atEnd ? LoopDuration() : TimeInLoop(time);
    // With yoyo loops of 1 second, time 1.25 lies 0.25 into loop 1, which runs backwards, so 0.75
    // is shown.
    const double shown = RunsBackwards() ? LoopDuration() - inLoop : inLoop;
    Show(shown, pass);
    pass.Call(Settings.OnUpdate, LoopDuration() > 0 ? static_cast<float>(shown / LoopDuration()) : 1.0f);
    if (!atEnd || pass.IsCancelled()) return;

    _finished = true;
    pass.Call(Settings.OnLoop);
    pass.Call(Settings.OnComplete);
}

void TweenNode::Reset(const TweenPass& pass) {
    if (!std::exchange(_begun, false)) return;
    _finished = false;
    _loop = 0;
    ShowStart(pass.Silenced());
}

double TweenNode::PlayDuration() const {
    // Loops of no length would never end, so they count as one.
    if (LoopDuration() <= 0) return 0;
    if (Settings.Loops == TweenSettings::Endless) return std::numeric_limits<double>::infinity();
    return LoopDuration() * std::max(Settings.Loops, 1);
}

int64_t TweenNode::LoopAt(double time) const {
    if (LoopDuration() <= 0) return 0;
    const auto loop = Base::FloorToInt<int64_t>((time + Tolerance) / LoopDuration());
    // The exact end belongs to the last loop: with 3 loops of 1 second, time 3 gives loop 2.
    return Settings.Loops == TweenSettings::Endless ? loop : std::min<int64_t>(loop, std::max(Settings.Loops, 1) - 1);
}

// Relies on `_loop` being up to date. The tolerance may put a time just short of a boundary into
// the next loop, hence the lower bound of 0.
double TweenNode::TimeInLoop(double time) const {
    // The first loop is apart because it may be infinite.
    return _loop == 0 ? time : std::max(time - static_cast<double>(_loop) * LoopDuration(), 0.0);
}

void TweenNode::FinishLoop(const TweenPass& pass) {
    Show(RunsBackwards() ? 0 : LoopDuration(), pass);
    if (pass.IsCancelled()) return;
    ++_loop;
    // Puts the entries of a sequence back so that they can play again. Other kinds of loop go on
    // from where this one ended.
    if (Settings.Looping == LoopType::Restart) ShowStart(pass.Silenced());
    pass.Call(Settings.OnLoop);
}

ValueNode::ValueNode(Base::Lifetime target, float duration, Begin begin)
    : _target(std::move(target)), _duration(std::max(duration, 0.0f)), _begin(std::move(begin)) {}

void ValueNode::Show(double time, const TweenPass&) {
    Write(_duration > 0 ? static_cast<float>(time / _duration) : 1);
}

void ValueNode::ShowStart(const TweenPass&) {
    Write(0);
}

void ValueNode::Write(float fraction) {
    if (!_target.IsAlive()) return;
    LogFaults([&] {
        // The start value is read once, at the first write, and kept through later loops and
        // restarts.
        if (!_write) _write = _begin(Settings.Relative);
        _write(Settings.Curve(fraction));
    });
}

void SequenceNode::Append(std::unique_ptr<TweenNode> node) {
    // After appending 2 seconds and then 1 second, a joined node begins at 2, together with the
    // second.
    _lastAppendTime = _duration;
    Join(std::move(node));
}

void SequenceNode::Insert(double time, std::unique_ptr<TweenNode> node) {
    // Length and place are taken once, so the node's delay and loops must be settled before it is
    // added.
    _duration = std::max(_duration, time + node->TotalDuration());
    const auto beginning = [](const Entry& entry) { return entry.Time + entry.Node->Settings.Delay; };
    // Nodes that begin at the same time keep the order in which they were added.
    const auto place = std::ranges::upper_bound(_entries, time + node->Settings.Delay, {}, beginning);
    _entries.insert(place, {time, std::move(node)});
}

void SequenceNode::CallKillCallbacks(const TweenPass& pass) const {
    for (const Entry& entry : _entries) entry.Node->CallKillCallbacks(pass);
    TweenNode::CallKillCallbacks(pass);
}

void SequenceNode::Show(double time, const TweenPass& pass) {
    // Going back runs from the last entry to the first and without callbacks. If two entries take
    // one value from 0 to 1 and on to 2, the later restores 1 before the earlier restores 0.
    const bool backwards = time < std::exchange(_shownTime, time);
    const TweenPass inner = backwards ? pass.Silenced() : pass.ForChildren();
    for (size_t i = 0; i < _entries.size() && !pass.IsCancelled(); ++i) {
        const Entry& entry = _entries[backwards ? _entries.size() - 1 - i : i];
        entry.Node->Seek(time - entry.Time, inner);
    }
}

void SequenceNode::ShowStart(const TweenPass& pass) {
    _shownTime = 0;
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) entry->Node->Reset(pass);
}

}  // namespace Engine
