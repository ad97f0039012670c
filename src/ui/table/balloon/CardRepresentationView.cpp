/*
 * Runs a pooled card from its binding to its return. Bind resets what an earlier use may have left
 * behind, and Fly carries the card off and despawns it on landing. The pool must have been set
 * through Initialize before a flight ends.
 */
#include "ui/table/balloon/CardRepresentationView.h"

#include "engine/di/Pool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/model/cards/GameRules.h"

namespace Skerrow::Game::Views::Balloon {

using Engine::Vector3;
namespace Tweens = Engine::Tweens;

CardRepresentationView::CardRepresentationView()
    : _mainRenderer(Object().GetComponent<Engine::SpriteRenderer>()), _text(Object().GetInChildren<Engine::Text>()) {}

void CardRepresentationView::Bind(Rank rank, int index) {
    // A flight shrinks the card to 0.8. Its tween is stopped before the scale is reset, so that it
    // cannot shrink the card again.
    _tween.Kill();
    Transform().SetLocalScale(Vector3::One);
    _text.SetText(rank == Rank::None ? "" : GameRules::RankToString(rank));
    _currentIndex = index;
    for (auto* renderer : Object().FindAllInChildren<Engine::Renderer>()) renderer->SetSortingOrder(index);
}

Engine::Transform& CardRepresentationView::TextTransform() const {
    return _text.Transform();
}

void CardRepresentationView::Fly(Vector3 target, std::function<void()> postAction) {
    Transform().MoveToSceneRoot();
    // Lifts the path by one unit halfway: from (0, 0, 0) to (4, 0, 0) it passes through (2, 1, 0).
    const Vector3 middle = (Transform().Position() + target) / 2 + Vector3::Up;
    const auto land = [this, postAction = std::move(postAction)] {
        // The card is back in the pool before the action runs, so the action must not count on
        // still having it.
        _pool->Despawn(*this);
        if (postAction) postAction();
    };
    _tween = Engine::Sequence()
                 .Append(Tweens::Path(Transform(), {middle, target}, Tweens::PathShape::CatmullRom, FlightDuration))
                 .Join(Tweens::Scale(Transform(), Vector3::One * TargetScale, FlightDuration))
                 .SetDelay(_currentIndex * DelayPerIndex)
                 .OnComplete(land)
                 .Start(*this);
}

}  // namespace Skerrow::Game::Views::Balloon
