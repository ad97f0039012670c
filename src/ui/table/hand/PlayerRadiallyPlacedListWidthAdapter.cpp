#include "ui/table/hand/PlayerRadiallyPlacedListWidthAdapter.h"

#include "engine/host/Host.h"
#include "engine/maths/Scalar.h"
#include "engine/scene/GameObject.h"
#include "ui/table/hand/MyPlayerView.h"

namespace Skerrow::Game::Views::Players {

PlayerRadiallyPlacedListWidthAdapter::PlayerRadiallyPlacedListWidthAdapter(float referenceRatio)
    : _playerView(Object().GetComponent<MyPlayerView>()), _referenceRatio(referenceRatio) {}

void PlayerRadiallyPlacedListWidthAdapter::SetReferenceRatio(float ratio) {
    _referenceRatio = ratio;
    _adaptRatio = 0;
}

void PlayerRadiallyPlacedListWidthAdapter::OnStart() {
    _defaultAngle = _playerView.RadialPlacer().Angle;
    Adapt();
}

void PlayerRadiallyPlacedListWidthAdapter::Adapt() {
    const Engine::Vector2 screen = Engine::Host::Current().Screen().Size();
    const float ratio = screen.X / screen.Y;
    if (Engine::Approximately(ratio, _adaptRatio)) return;

    _adaptRatio = ratio;
    _playerView.RadialPlacer().Angle = ratio / _referenceRatio * _defaultAngle;
    _playerView.RadiallyPlacedList.Refresh();
}

}  // namespace Skerrow::Game::Views::Players
