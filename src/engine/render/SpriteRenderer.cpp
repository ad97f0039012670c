/*
 * Draws the picture of its single material slot over a rectangle placed around the sprite's pivot.
 * AreaFor works out that rectangle for both LocalBounds and Draw, and the fit decides which draw
 * list call fills it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"

namespace Engine {

// One slot is made here, so the default slot of Material and ShownMaterial is in range.
SpriteRenderer::SpriteRenderer(Engine::Sprite sprite, int sortingOrder)
    : SurfaceRenderer({{.Picture = std::move(sprite)}}, sortingOrder) {}

SpriteRenderer::SpriteRenderer(std::string_view spriteKey, int sortingOrder)
    : SpriteRenderer(Assets::GetSprite(spriteKey), sortingOrder) {}

SpriteRenderer& SpriteRenderer::SetSprite(Engine::Sprite sprite) {
    Material().Picture = std::move(sprite);
    return *this;
}

SpriteRenderer& SpriteRenderer::SetBlend(Blend blend) {
    Material().Blend = blend;
    return *this;
}

SpriteRenderer& SpriteRenderer::SetSize(Vector2 size) {
    _size = size;
    return *this;
}

SpriteRenderer& SpriteRenderer::SetFit(SpriteFit fit) {
    _fit = fit;
    return *this;
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect area = AreaFor(Sprite());
    return Bounds::Between(WithZ(area.Min()), WithZ(area.Max()));
}

void SpriteRenderer::Draw(DrawList& list) {
    const Engine::Material material = ShownMaterial();
    if (!material.Picture) return;
    // Follows the picture actually shown, with the override applied, and not Sprite().
    const Rect area = AreaFor(material.Picture);
    switch (_fit) {
        case SpriteFit::Stretched: return list.AddRect(material, area);
        // The rim is in canvas units, so this scale makes a rim of 20 units 0.2 world units wide.
        case SpriteFit::Sliced: return list.AddSliced(material, area, 1 / CanvasUnitsPerWorldUnit);
        case SpriteFit::Tiled: return list.AddTiled(material, area, material.Picture.Size / CanvasUnitsPerWorldUnit);
        case SpriteFit::Mirrored: return list.AddMirrored(material, area);
    }
}

Vector2 SpriteRenderer::SizeFor(const Engine::Sprite& sprite) const {
    return _size.value_or(sprite.Size / CanvasUnitsPerWorldUnit);
}

Rect SpriteRenderer::AreaFor(const Engine::Sprite& sprite) const {
    const Vector2 size = SizeFor(sprite);
    // A sprite of 200 by 100 canvas units is 2 by 1 in the world; with its pivot at (0.5, 0) it
    // runs from (-1, 0) to (1, 1).
    return Rect::Between(-sprite.Pivot * size, (Vector2::One - sprite.Pivot) * size);
}

}  // namespace Engine
