#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/SurfaceRenderer.h"

namespace Skerrow::Game::Scenes {

/// Draws a card of three materials: the side, the face and the back.
///
/// A coloured tint would turn the bright faces muddy. So the face takes only some of it, and the rest shows as a
/// halo around the card.
class CardRenderer : public Engine::SurfaceRenderer {
public:
    /// Neighbours in the fan come as close as 0.01, and all that belongs to a card has to fit in between.
    static constexpr float Thickness = 0.003f;

    /// `unit` is the length in the world of one canvas unit of the art.
    CardRenderer(float unit, int sortingOrder);

    Engine::Bounds LocalBounds() const override { return _mesh.LocalBounds(); }

private:
    void Draw(Engine::DrawList& list) override;
    void DrawPart(Engine::DrawList& list, std::size_t part, const Engine::Material& material) const;

    Engine::Mesh _mesh;
    Engine::Material _halo;
    Engine::Rect _haloArea;
};

}  // namespace Skerrow::Game::Scenes
