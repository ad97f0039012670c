/*
 * Builds tweens and sequences as drafts, each of which owns a node until it is used. Start hands
 * the node to the current world's runner, while a sequence takes it into its own SequenceNode.
 * Either way the draft is left empty, and using it again throws.
 */
#include "engine/tween/Tween.h"

#include "base/Exception.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace Engine {

TweenDraft::TweenDraft(std::unique_ptr<TweenNode> node) : _node(std::move(node)) {}
// Defaulted here because the header only declares TweenNode, and destroying the pointer needs the
// whole type.
TweenDraft::TweenDraft(TweenDraft&&) noexcept = default;
TweenDraft& TweenDraft::operator=(TweenDraft&&) noexcept = default;
TweenDraft::~TweenDraft() = default;

TweenHandle TweenDraft::Start(const Base::Owner& owner) {
    return World::Current().RunningTweens().Start(TakeNode(), owner.GetLifetime());
}

TweenNode& TweenDraft::Node() {
    if (!_node) throw Base::InvalidOperationException("The tween has been started or put into a sequence already");
    return *_node;
}

TweenSettings& TweenDraft::Settings() {
    return Node().Settings;
}

std::unique_ptr<TweenNode> TweenDraft::TakeNode() {
    // Called only for its check: moving out of an empty draft would pass on a null node.
    Node();
    return std::move(_node);
}

Sequence::Sequence() : TweenOptions(std::make_unique<SequenceNode>()) {}

Sequence& Sequence::Append(TweenDraft&& tween) & {
    // Timeline() runs first, so if this sequence is used up it throws before the tween loses its
    // node.
    Timeline().Append(tween.TakeNode());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) & {
    return Append(Tweens::DelayedCall(seconds, nullptr));
}

Sequence& Sequence::AppendCallback(Callback callback) & {
    return Append(Tweens::DelayedCall(0, std::move(callback)));
}

Sequence& Sequence::Join(TweenDraft&& tween) & {
    Timeline().Join(tween.TakeNode());
    return *this;
}

Sequence& Sequence::Insert(float time, TweenDraft&& tween) & {
    Timeline().Insert(time, tween.TakeNode());
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback callback) & {
    return Insert(time, Tweens::DelayedCall(0, std::move(callback)));
}

SequenceNode& Sequence::Timeline() {
    // The cast relies on the constructor, which makes a SequenceNode.
    return static_cast<SequenceNode&>(Node());
}

}  // namespace Engine
