#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"

namespace Skerrow::Game::Scenes {

/// Softens each change of a renderer's sprite: the old one stays on top of the new, and fades away.
class SpriteCrossFade : public Engine::Component {
public:
    /// It watches the renderer that is already on its object.
    SpriteCrossFade();

private:
    void OnLateUpdate() override;

    Engine::SpriteRenderer& _renderer;
    Engine::SpriteRenderer& _outgoing;
    Engine::Sprite _shown;
    Engine::Vector2 _shownSize;
    Engine::OwnedTween _fade;
};

}  // namespace Skerrow::Game::Scenes
