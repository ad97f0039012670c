/*
 * Draws a sprite, or plain colour, cut down to the part that the fill amount shows. Draw builds
 * one material from the image's own settings and the look it is given, then passes it to DrawPie
 * for a partly filled round image and to DrawBar otherwise. Both start from ShownRect, which
 * applies the aspect rule. Setters store values for the next Draw, and only a sprite of another
 * size invalidates the layout.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/maths/Scalar.h"
#include "engine/render/DrawList.h"

namespace Engine {
namespace {

/// Where a hand that has made `turns` clockwise from the top leaves the square from (0, 0) to (1, 1).
Vector2 OnRim(float turns) {
    // Dividing by the longer component pushes the hand out from the circle to the square's rim: an
    // eighth of a turn gives about (0.71, 0.71), then (1, 1), the top right corner.
    const Vector2 hand{std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
    return (Vector2::One + hand / std::max(std::abs(hand.X), std::abs(hand.Y))) / 2;
}

}  // namespace

Image::Image(Engine::Sprite sprite) : Graphic(true), _sprite(std::move(sprite)) {}

Image& Image::SetSprite(Engine::Sprite sprite) {
    // Measure reports nothing but the size, so sprites of equal size can be swapped without a new
    // layout. The comparison has to come before the move.
    if (sprite.Size != _sprite.Size) InvalidateLayout();
    _sprite = std::move(sprite);
    return *this;
}

Image& Image::SetTexture(std::shared_ptr<Texture> texture) {
    return SetSprite(texture ? Engine::Sprite::Of(std::move(texture)) : Engine::Sprite{});
}

Image& Image::SetKeepsAspect(bool keeps) {
    _keepsAspect = keeps;
    return *this;
}

Image& Image::SetBorderScale(float scale) {
    _borderScale = scale;
    return *this;
}

Image& Image::SetGreyscale(float greyscale) {
    _greyscale = greyscale;
    return *this;
}

Image& Image::SetMirroredBeside(Engine::Sprite sprite, int copies) {
    _beside = std::move(sprite);
    _copiesBeside = copies;
    return *this;
}

Image& Image::SetFillAmount(float amount) {
    // NaN fails the comparison and so becomes 0 as well.
    _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
    return *this;
}

Image& Image::SetFillDirection(FillDirection direction) {
    _fillDirection = direction;
    return *this;
}

void Image::Draw(DrawList& list, const Look& look) {
    const Material material{.Picture = look.Picture ? *look.Picture : _sprite,
                            .Tint = Color() * look.Tint,
                            .Greyscale = std::max(_greyscale, look.Greyscale)};
    const bool round = _fillDirection == FillDirection::Clockwise || _fillDirection == FillDirection::Anticlockwise;
    // A full round image has nothing to cut, so DrawBar draws it and can slice its border.
    if (round && _fillAmount < 1) {
        DrawPie(list, material);
    } else {
        DrawBar(list, material);
    }
    if (_copiesBeside > 0 && _beside) {
        list.AddMirroredBeside({.Picture = _beside, .Tint = material.Tint, .Greyscale = material.Greyscale},
                               RectTransform().LocalRect(), _copiesBeside);
    }
}

std::optional<Extent> Image::Measure(Axis axis) const {
    return Extent{_sprite.Size[axis], _sprite.Size[axis]};
}

Rect Image::ShownRect() const {
    const Rect rect = RectTransform().LocalRect();
    if (!_keepsAspect || _sprite.Size.X <= 0 || _sprite.Size.Y <= 0) return rect;
    const Vector2 half = _sprite.Size * std::min(rect.Width / _sprite.Size.X, rect.Height / _sprite.Size.Y) / 2;
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

void Image::DrawBar(DrawList& list, const Material& material) const {
    Vector2 part = Vector2::One;
    part[_fillDirection == FillDirection::Up ? Axis::Y : Axis::X] = _fillAmount;
    const Rect whole = ShownRect();
    const Rect shown = Rect::Between(whole.Min(), whole.Min() + whole.Size() * part);
    if (shown.IsEmpty()) return;

    if (!_keepsAspect && material.Picture.Border != Engine::Sprite::Rim{}) {
        list.AddSliced(material, shown, _borderScale);
    } else {
        // Cropping the texture along with the rectangle uncovers the picture instead of squeezing
        // it.
        list.AddRect(material, shown, Rect::Between(Vector2::Zero, part));
    }
}

void Image::DrawPie(DrawList& list, const Material& material) const {
    const Rect rect = ShownRect();
    const auto vertexAt = [&](Vector2 point) {
        // Flipping position and texture coordinate together reverses the sweep but not the
        // picture.
        if (_fillDirection == FillDirection::Anticlockwise) point.X = 1 - point.X;
        return Vertex{WithZ(rect.Min() + rect.Size() * point), point};
    };
    // Each quarter is one quad; the corners that the hand has not reached fold onto it.
    for (float start = 0; start < _fillAmount; start += 0.25f) {
        // At 0.3 the second quarter starts at 0.25 and both of its later corners are held at 0.3,
        // which leaves a thin triangle.
        const std::array quarter{vertexAt({0.5f, 0.5f}), vertexAt(OnRim(start)),
                                 vertexAt(OnRim(std::min(start + 0.125f, _fillAmount))),
                                 vertexAt(OnRim(std::min(start + 0.25f, _fillAmount)))};
        list.AddQuads(material, quarter);
    }
}

}  // namespace Engine
