/*
 * Watches a renderer late in each frame and, when its sprite has changed, fades the previous one
 * out on a child renderer above it.
 */
#include "scenes/meta/islands/SpriteCrossFade.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Skerrow::Game::Scenes {
namespace {

constexpr float FadeDuration = 0.45f;

}  // namespace

// The object must already have its renderer. _renderer is declared before _outgoing, whose order
// is read from it.
SpriteCrossFade::SpriteCrossFade()
    : _renderer(Object().GetComponent<Engine::SpriteRenderer>()),
      _outgoing(Object()
                    .AddChild("Outgoing")
                    .AddComponent<Engine::SpriteRenderer>(Engine::Sprite{}, _renderer.SortingOrder() + 1)) {}

void SpriteCrossFade::OnLateUpdate() {
    if (_renderer.Sprite() == _shown) return;

    // With nothing to fade out, the new sprite fades in instead.
    const bool fadesIn = !_shown;
    // The old sprite and size must be copied before the next two lines overwrite them.
    _outgoing.SetSprite(_shown).SetSize(_shownSize).SetFit(_renderer.Fit()).SetBackdrop(_renderer.BackdropKind());
    _shown = _renderer.Sprite();
    _shownSize = _renderer.Size();

    const auto blend = [this, fadesIn](float progress) {
        Engine::SetOpacity(_renderer, fadesIn ? progress : 1);
        Engine::SetOpacity(_outgoing, 1 - progress);
    };
    blend(0);
    _fade =
        Engine::Tweens::Number(0, 1, FadeDuration, blend).OnComplete([this] { _outgoing.SetSprite({}); }).Start(*this);
}

}  // namespace Skerrow::Game::Scenes
