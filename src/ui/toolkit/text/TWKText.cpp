/*
 * Bends a text by shifting and tilting its glyph quads after layout. The setters go through
 * Change, which invalidates the quads only when a value really differs, and OnLaidOut then edits
 * the corners in place.
 */
#include "ui/toolkit/text/TWKText.h"

#include <cmath>

#include "engine/maths/Maths.h"
#include "engine/text/GlyphQuad.h"

namespace Skerrow::Helpers::Texts {

using Engine::Vector2;
using Engine::Vector3;

Vector3 TWKText::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return Engine::Quaternion::Euler(angles) * (point - pivot) + pivot;
}

TWKText& TWKText::SetAngularPlacementActive(bool active) {
    return Change(_angularPlacementActive, active);
}

TWKText& TWKText::SetRadius(float radius) {
    return Change(_radius, radius);
}

TWKText& TWKText::SetUseRotationOnAngularPlacement(bool use) {
    return Change(_useRotationOnAngularPlacement, use);
}

TWKText& TWKText::SetAngularRange(float degrees) {
    return Change(_angularRange, degrees);
}

void TWKText::OnLaidOut(std::span<Engine::GlyphQuad> quads, Engine::Rect bounds) {
    // The width is a divisor below.
    if (!_angularPlacementActive || bounds.Width <= 0) return;

    // The sign follows the radius, so that letters lean with the slope on an arch as well as on a
    // bowl.
    const float tiltShare = _useRotationOnAngularPlacement ? (_radius < 0 ? -0.5f : 0.5f) : 0;
    for (Engine::GlyphQuad& quad : quads) {
        const Vector3 center = WithZ(quad.Center());
        // The angle grows with the share of the width. With a range of 60, a glyph centred three
        // quarters across gets 15 degrees, and a radius of 100 then lifts it by about 3.4.
        const float angle = _angularRange * ((center.X - bounds.X) / bounds.Width - 0.5f);
        const Vector2 lift{0, (1 - std::cos(Engine::ToRadians(angle))) * _radius};
        for (Vector2& corner : quad.Corners) {
            corner = RotatePointAroundPivot(WithZ(corner), center, {0, 0, angle * tiltShare}).Xy() + lift;
        }
    }
}

TWKText& TWKText::Change(bool& property, bool value) {
    if (property == value) return *this;
    property = value;
    InvalidateQuads();
    return *this;
}

TWKText& TWKText::Change(float& property, float value) {
    // A value this close to the old one is dropped, which spares a rebuild.
    if (Engine::Approximately(property, value)) return *this;
    property = value;
    InvalidateQuads();
    return *this;
}

}  // namespace Skerrow::Helpers::Texts
