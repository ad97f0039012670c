#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct Material;

/// The way an image fills up as its amount goes from 0 to 1. The round ones start at the top.
enum class FillDirection { Right, Up, Clockwise, Anticlockwise };

/// A sprite or texture stretched over its rectangle; plain colour without one. A sprite with a border is sliced.
class Image : public Graphic {
public:
    explicit Image(Engine::Sprite sprite = {});

    Image& SetColor(Engine::Color color) { return static_cast<Image&>(Graphic::SetColor(color)); }

    const Engine::Sprite& Sprite() const { return _sprite; }
    Image& SetSprite(Engine::Sprite sprite);
    /// Shows all of a texture, such as an avatar or what a camera sees; null for none.
    Image& SetTexture(std::shared_ptr<Texture> texture);

    /// Shows the sprite as large as fits the rectangle without being distorted.
    Image& SetKeepsAspect(bool keeps);
    /// Draws the border of a sliced sprite at this multiple of its natural size.
    Image& SetBorderScale(float scale);
    Image& SetGreyscale(float greyscale);
    /// Goes on beyond its rectangle with `copies` more of `sprite` to either side, each as large as the rectangle and
    /// every other one flipped, so that neighbours meet without a seam: a backdrop that reaches a wide window's edges.
    Image& SetMirroredBeside(Engine::Sprite sprite, int copies);

    /// How much is shown; it is clamped to between 0 and 1. A sliced bar keeps both of its ends.
    float FillAmount() const { return _fillAmount; }
    Image& SetFillAmount(float amount);
    Image& SetFillDirection(FillDirection direction);

private:
    void Draw(DrawList& list, const Look& look) override;
    std::optional<Extent> Measure(Axis axis) const override;

    Rect ShownRect() const;
    void DrawBar(DrawList& list, const Material& material) const;
    void DrawPie(DrawList& list, const Material& material) const;

    Engine::Sprite _sprite;
    bool _keepsAspect = false;
    float _borderScale = 1;
    float _greyscale = 0;
    float _fillAmount = 1;
    FillDirection _fillDirection = FillDirection::Right;
    Engine::Sprite _beside;
    int _copiesBeside = 0;
};

}  // namespace Engine
