/*
 * Places the effect on a decor's pivot, follows it, and reports back when the work is over.
 */
#include "ui/meta/building/ConstructionView.h"

#include "engine/tween/Tweens.h"
#include "ui/meta/islands/IslandView.h"

namespace Skerrow::Game::Views {

void ConstructionView::Build(IslandView& islandView, int decorNo, bool popIn, std::function<void()> onComplete) {
    namespace Tweens = Engine::Tweens;

    // Comes first because a running tween may still be scaling the previous pivot.
    _tween.CompleteAndKill();
    islandView.RefreshSprite(decorNo);
    _pivot = islandView.GetDecorPivot(decorNo);
    Transform().SetPosition(_pivot->Position()).SetRotation(_pivot->Rotation());
    if (!popIn) {
        _tween = Tweens::DelayedCall(TotalDuration, std::move(onComplete)).Unscaled().Start(*this);
        return;
    }

    // The sprite is already the new one, so the decor stays invisible while the work goes on.
    _pivot->SetLocalScale(Engine::Vector3::Zero);
    // The steps add up to TotalDuration: 2 + 0.25 + 1 + 0.1 = 3.35.
    _tween = Engine::Sequence()
                 .AppendInterval(WorkDuration)
                 .Append(Tweens::Scale(*_pivot, {1.25f, 2, 1.25f}, 0.25f))
                 .Append(Tweens::Scale(*_pivot, Engine::Vector3::One, 1).SetEase(Engine::Ease::OutElastic))
                 .AppendInterval(0.1f)
                 .OnComplete(std::move(onComplete))
                 .Start(*this);
}

// Only the position is followed; the rotation stays as Build set it.
void ConstructionView::OnLateUpdate() {
    // The island floats up and down meanwhile.
    if (_pivot) Transform().SetPosition(_pivot->Position());
}

}  // namespace Skerrow::Game::Views
