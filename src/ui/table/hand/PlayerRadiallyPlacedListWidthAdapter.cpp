#include "ui/table/hand/PlayerRadiallyPlacedListWidthAdapter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/host/Host.h"
#include "engine/maths/Scalar.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/hand/MyPlayerView.h"

namespace Skerrow::Game::Views::Players {
namespace {

/// Less than this is not worth moving the cards for.
constexpr float PixelTolerance = 0.5f;
/// What is left free between the cards and a label above them, as a share of the screen's height.
constexpr float CeilingGap = 0.006f;

/// Left and right of where the cards will rest, in pixels.
struct Span {
    float Left = INFINITY;
    float Right = -INFINITY;

    float Width() const { return Right - Left; }
    void Include(float x) {
        Left = std::min(Left, x);
        Right = std::max(Right, x);
    }
};

std::array<Engine::Vector2, 4> CornersOnScreen(const Engine::Camera& camera, const CardView& view);

Span SpanOnScreen(const Engine::Camera& camera, const CardViewList& views) {
    Span span;
    for (const CardView* view : views) {
        for (const Engine::Vector2 corner : CornersOnScreen(camera, *view)) span.Include(corner.X);
    }
    return span;
}

/// The corners of a card where it will rest, in pixels.
std::array<Engine::Vector2, 4> CornersOnScreen(const Engine::Camera& camera, const CardView& view) {
    const Cards::Location& location = view.LocationInfo.Location();
    const Engine::Bounds box = view.Object().GetComponent<Engine::BoxCollider>().Box();
    std::array<Engine::Vector2, 4> corners;
    int index = 0;
    for (const float x : {box.Min().X, box.Max().X}) {
        for (const float y : {box.Min().Y, box.Max().Y}) {
            corners[index++] =
                camera.WorldToScreen(location.Position + location.Rotation * Engine::Vector3{x, y, 0}).Xy();
        }
    }
    return corners;
}

}  // namespace

PlayerRadiallyPlacedListWidthAdapter::PlayerRadiallyPlacedListWidthAdapter(float referenceRatio, float edgeMargin)
    : _playerView(Object().GetComponent<MyPlayerView>()), _referenceRatio(referenceRatio), _edgeMargin(edgeMargin) {}

void PlayerRadiallyPlacedListWidthAdapter::SetReferenceRatio(float ratio) {
    _referenceRatio = ratio;
    _adaptRatio = 0;
}

void PlayerRadiallyPlacedListWidthAdapter::OnStart() {
    _defaultAngle = _playerView.RadialPlacer().Angle;
    Adapt();
}

void PlayerRadiallyPlacedListWidthAdapter::OnUpdate() {
    Adapt();
    const Engine::Camera* camera = Engine::Camera::FindMain();
    _playerView.FillCardViews(_views);
    if (!camera || _views.empty()) return;
    Fit(*camera, _views);
    if (_ceiling) KeepUnderCeiling(*camera, _views);
}

void PlayerRadiallyPlacedListWidthAdapter::Adapt() {
    // Of the game's area, not the window: a wide window shows the table in its middle, at a phone's shape.
    const Engine::Vector2 area = Engine::Host::Current().Screen().GameArea().Size();
    const float ratio = area.X / area.Y;
    if (Engine::Approximately(ratio, _adaptRatio)) return;

    _adaptRatio = ratio;
    _playerView.RadialPlacer().Angle = ratio / _referenceRatio * _defaultAngle;
    _playerView.RadiallyPlacedList.Refresh();
}

void PlayerRadiallyPlacedListWidthAdapter::Fit(const Engine::Camera& camera, const CardViewList& views) {
    auto& placer = _playerView.RadialPlacer();
    // Where the camera draws; the window may go on beside it.
    const Engine::Rect area = camera.PixelRect();
    const Span cards = SpanOnScreen(camera, views);
    const float room = area.Width * (1 - 2 * _edgeMargin);

    // The outermost slots move with the angle, the cards' own width and the lean of their stacks do not.
    const int count = _playerView.RadialElementCount();
    const float naturalAngle = _adaptRatio / _referenceRatio * _defaultAngle;
    float angle = placer.Angle;
    if (count > 1) {
        const float first = camera.WorldToScreen(placer.GetSlotPosAndAngle(0, count).Position).X;
        const float last = camera.WorldToScreen(placer.GetSlotPosAndAngle(count - 1, count).Position).X;
        const float spread = std::abs(last - first);
        const float wanted = spread + room - cards.Width();
        if (spread > PixelTolerance && std::abs(wanted - spread) > PixelTolerance) {
            const float fitting = placer.Angle * std::max(wanted, 0.0f) / spread;
            angle = std::abs(fitting) < std::abs(naturalAngle) ? fitting : naturalAngle;
        }
    }

    const float offCentre = (cards.Left + cards.Right) / 2 - area.Center().X;
    const bool turns = !Engine::Approximately(angle, placer.Angle);
    if (!turns && std::abs(offCentre) <= PixelTolerance) return;

    // A step of one unit along the fan's width shows this many pixels further on.
    const Engine::Vector3 across = placer.Rotation * Engine::Vector3::Right;
    const float pixelsPerUnit =
        camera.WorldToScreen(placer.Position + across).X - camera.WorldToScreen(placer.Position).X;
    if (!turns && std::abs(pixelsPerUnit) < 1e-3f) return;
    placer.Angle = angle;
    placer.Position -= across * (offCentre / pixelsPerUnit);
    _playerView.RadiallyPlacedList.Refresh();
}

void PlayerRadiallyPlacedListWidthAdapter::KeepUnderCeiling(const Engine::Camera& camera, const CardViewList& views) {
    // The screen's y runs upwards.
    Span labelX;
    float labelBottom = INFINITY;
    for (const Engine::Anchor corner : {Engine::Anchor::BottomLeft, Engine::Anchor::BottomRight}) {
        const Engine::Vector2 point = camera.WorldToScreen(_ceiling->WorldPoint(corner)).Xy();
        labelX.Include(point.X);
        labelBottom = std::min(labelBottom, point.Y);
    }
    float top = -INFINITY;
    for (const CardView* view : views) {
        const std::array<Engine::Vector2, 4> corners = CornersOnScreen(camera, *view);
        Span x;
        for (const Engine::Vector2 corner : corners) x.Include(corner.X);
        if (x.Right < labelX.Left || x.Left > labelX.Right) continue;
        for (const Engine::Vector2 corner : corners) top = std::max(top, corner.Y);
    }

    auto& placer = _playerView.RadialPlacer();
    const Engine::Vector3 up = placer.Rotation * Engine::Vector3::Up;
    const float pixelsPerUnit = camera.WorldToScreen(placer.Position + up).Y - camera.WorldToScreen(placer.Position).Y;
    if (std::abs(pixelsPerUnit) < 1e-3f) return;
    // Under nothing, or well under the label, the fan goes back to where it was set.
    const float sunk = Engine::Dot(Transform().Position() - placer.Position, up) * pixelsPerUnit;
    const float ceiling = labelBottom - CeilingGap * camera.PixelSize().Y;
    const float rise = std::isfinite(top) ? std::min(ceiling - top, sunk) : sunk;
    if (std::abs(rise) <= PixelTolerance) return;
    placer.Position += up * (rise / pixelsPerUnit);
    _playerView.RadiallyPlacedList.Refresh();
}

}  // namespace Skerrow::Game::Views::Players
