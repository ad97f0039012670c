#pragma once

#include "engine/render/MeshRenderer.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Shadows {

/// What the projection needs of one shadow.
struct ShadowInfo {
    Engine::Mesh& Mesh;
    Engine::Transform& Transform;
    bool Active = false;
};

/// The shadow that a flying card throws on the table; its mesh is rewritten in each frame that it shows.
class CardShadowView : public Engine::Component {
public:
    explicit CardShadowView(Engine::MeshRenderer& renderer)
        : Renderer(renderer), ShadowInfo{renderer.Mesh(), Transform()} {}

    Engine::MeshRenderer& Renderer;
    Shadows::ShadowInfo ShadowInfo;

private:
    void OnEnable() override { ShadowInfo.Active = true; }
    void OnDisable() override { ShadowInfo.Active = false; }
};

}  // namespace Skerrow::Game::Views::Shadows
