/*
 * Seats a marker on the pivot of one decor of an island and holds it just under the top of that
 * decor's renderer. Binding places it, and the island's load event places it again.
 */
#include "ui/meta/building/DamagedDecorView.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/utilities/TransformUtils.h"

namespace Skerrow::Game::Views {

void DamagedDecorView::Bind(IslandView& islandView, int decorIndex) {
    _islandView = islandView;
    _decorIndex = decorIndex;
    TransformUtils::SetParentAndReset(Transform(), *islandView.GetDecorPivot(decorIndex));
    RefreshTransformPosition();
    Follow(islandView.OnDecorLoaded, [this] { RefreshTransformPosition(); });
}

void DamagedDecorView::AnimateIn() {
    // Shrunk first, so that the tween grows it from nothing.
    Transform().SetLocalScale(Engine::Vector3::Zero);
    _tween = Engine::Tweens::Scale(Transform(), Engine::Vector3::One, ScaleUpDuration)
                 .SetEase(Engine::Ease::OutElastic)
                 .Start(*this);
}

void DamagedDecorView::RefreshTransformPosition() {
    Engine::Vector3 position = Transform().Parent()->Position();
    // A decor whose top is at 2 puts the marker at 1.75.
    position.Y = _islandView->GetDecorRenderer(_decorIndex)->WorldBounds().Max().Y + YOffset;
    Transform().SetPosition(position);
}

}  // namespace Skerrow::Game::Views
