#include "scenes/table/TableLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/Scalar.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "scenes/table/TableSpace.h"
#include "ui/table/hand/MyPlayerView.h"
#include "ui/table/hand/OpponentView.h"
#include "ui/table/hand/PlayerRadiallyPlacedListWidthAdapter.h"
#include "ui/table/plates/OpponentCardInfoView.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace TableSpace;
using Engine::Vector2;

constexpr float BackdropDistance = 16;

/// From the screen's edge to the middle of the fan's first row, in canvas units.
constexpr float PlayerFanInset = 138;
constexpr float OpponentFanInset = 320;
/// How much of the extra height of a tall screen is added to both.
constexpr float InsetShare = 0.25f;
constexpr float PlayerFanDistance = 6.4f;

}  // namespace

TableLayout::TableLayout(Parts parts) : _parts(std::move(parts)) {
    Arrange();
}

void TableLayout::OnUpdate() {
    if (VisibleSize() == _size && _parts.Cameras.front()->WindowViewSizeAt(1) == _windowSize) return;
    Arrange();
    MoveCardsAlong();
}

Vector2 TableLayout::VisibleSize() const {
    const float aspect = _parts.Cameras.front()->Aspect();
    const float height = std::max(DesignSize.Y, DesignSize.X / aspect);
    return {height * aspect, height};
}

void TableLayout::Arrange() {
    _size = VisibleSize();
    const float edge = _size.Y / 2;
    for (Engine::Camera* camera : _parts.Cameras) {
        camera->SetFieldOfView(Engine::ToDegrees(2 * std::atan(edge / FocalLength)));
    }

    const Vector2 picture = _parts.Backdrop.Sprite().Size;
    const float cover = std::max(_size.X / picture.X, _size.Y / picture.Y);
    _parts.Backdrop.SetSize(picture * cover * BackdropDistance / FocalLength);
    _parts.Backdrop.Transform().SetLocalPosition({0, 0, BackdropDistance});
    _windowSize = _parts.Cameras.front()->WindowViewSizeAt(1);
    _parts.Room.SetSize({_windowSize.X * BackdropDistance, _parts.Backdrop.Size().Y});
    _parts.Room.Transform().SetLocalPosition({0, 0, BackdropDistance});

    const float spare = edge - DesignSize.Y / 2;
    // The width adapter then centres the fan on what its cards cover.
    const Vector2 playerFan{0, PlayerFanInset + spare * InsetShare - edge};
    const Vector2 opponentFan{0, edge - OpponentFanInset - spare * InsetShare};
    _parts.PlayerHand.Transform().SetPosition(InView(playerFan, PlayerFanDistance));
    _parts.OpponentHand.Transform().SetPosition(InView(opponentFan, HoverDistance));

    // A tall screen is no narrower than the design, so the fan has no reason to close up on it.
    auto& width = _parts.PlayerHand.Object().GetComponent<PlayerRadiallyPlacedListWidthAdapter>();
    width.SetReferenceRatio(DesignSize.X / _size.Y);
}

void TableLayout::MoveCardsAlong() const {
    // The angle of the player's fan is the business of its width adapter.
    _parts.PlayerHand.RadialPlacer().Position = _parts.PlayerHand.Transform().Position();
    _parts.PlayerHand.RadiallyPlacedList.Refresh();
    _parts.OpponentHand.RefreshRadialPlacer();
    _parts.OpponentCardInfo.Refresh();
    _parts.Meter.Refresh();
}

}  // namespace Skerrow::Game::Scenes
