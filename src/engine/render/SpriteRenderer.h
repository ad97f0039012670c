#pragma once

#include <optional>
#include <string_view>

#include "engine/render/SurfaceRenderer.h"

namespace Engine {

/// How a sprite covers a size that is not its own. `Mirrored` keeps the sprite's height and repeats it sideways, every
/// other copy flipped, for a backdrop that has to go on beyond its picture.
enum class SpriteFit { Stretched, Sliced, Tiled, Mirrored };

/// Draws a sprite in its object's x-y plane, with the sprite's pivot at the origin. Without a sprite it draws nothing.
class SpriteRenderer : public SurfaceRenderer {
public:
    static constexpr float CanvasUnitsPerWorldUnit = 100;

    explicit SpriteRenderer(Engine::Sprite sprite = {}, int sortingOrder = 0);
    explicit SpriteRenderer(std::string_view spriteKey, int sortingOrder = 0);

    const Engine::Sprite& Sprite() const { return Material().Picture; }
    SpriteRenderer& SetSprite(Engine::Sprite sprite);
    SpriteRenderer& SetBlend(Blend blend);

    /// In world units; the sprite's natural size until one is set.
    Vector2 Size() const { return SizeFor(Sprite()); }
    SpriteRenderer& SetSize(Vector2 size);
    SpriteFit Fit() const { return _fit; }
    SpriteRenderer& SetFit(SpriteFit fit);

    Bounds LocalBounds() const override;

private:
    void Draw(DrawList& list) override;
    Vector2 SizeFor(const Engine::Sprite& sprite) const;
    Rect AreaFor(const Engine::Sprite& sprite) const;

    std::optional<Vector2> _size;
    SpriteFit _fit = SpriteFit::Stretched;
};

}  // namespace Engine
