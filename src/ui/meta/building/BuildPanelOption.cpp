/*
 * Drives the alpha of an option's marker with two tweens, one for selection and one for blinking.
 */
#include "ui/meta/building/BuildPanelOption.h"

#include "engine/tween/Tweens.h"

namespace Skerrow::Game::Views {
namespace {

constexpr float FadeDuration = 0.5f;

}  // namespace

void BuildPanelOption::SetSelected(bool selected) {
    // An unchanged state still has to go through while blinking, or the blink would never stop.
    if (selected == _selected && !_blinkTween.IsActive()) return;
    _selected = selected;
    _blinkTween.Kill();
    _selectionTween = Engine::Tweens::Fade(*_selectedMarker, selected ? 1 : 0, FadeDuration).Start(*this);
}

void BuildPanelOption::SetSprite(Engine::Sprite sprite) {
    _icon->SetSprite(std::move(sprite));
    SetSelected(false);
    // Deselecting may have just started a fade-out, which would show the old marker over the new
    // sprite.
    _selectionTween.Kill();
    _selectedMarker->SetAlpha(0);
}

void BuildPanelOption::Blink() {
    _selectedMarker->SetAlpha(0);
    // One round takes 1.5 seconds: in, out and a pause, 0.5 each.
    _blinkTween = Engine::Sequence()
                      .Append(Engine::Tweens::Fade(*_selectedMarker, 1, FadeDuration))
                      .Append(Engine::Tweens::Fade(*_selectedMarker, 0, FadeDuration))
                      .AppendInterval(FadeDuration)
                      .LoopForever()
                      .Start(*this);
}

}  // namespace Skerrow::Game::Views
