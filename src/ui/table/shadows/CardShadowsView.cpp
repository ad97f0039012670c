/*
 * Switches a card's two shadows, the regular one with a fade or at once, the close one at once.
 */
#include "ui/table/shadows/CardShadowsView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/toolkit/effects/ShaderConstants.h"

namespace Skerrow::Game::Views::Players::Shadows {

CardShadowsView::CardShadowsView(Engine::Handle<CardShadowView> cardShadowView,
                                 Engine::Handle<Engine::GameObject> closeShadow)
    : _cardShadowView(cardShadowView),
      _closeShadow(closeShadow),
      _regularShadowActive(cardShadowView->Object().IsActive()) {}

void CardShadowsView::SetRegularShadowActive(bool active, bool instant) {
    // An instant call goes through even for the same state, so that it can cut short a fade under
    // way.
    if (!instant && active == _regularShadowActive) return;
    _regularShadowActive = active;
    // An old fade left running would go on writing its strength and, at its end, set its own
    // active state.
    _regularShadowFadeTween.Kill();

    Engine::GameObject& shadow = _cardShadowView->Object();
    if (instant) {
        shadow.SetActive(active);
        // Undoes any partial strength that a killed fade left behind.
        SetStrength(1);
        return;
    }

    const float from = active ? 0 : 1;
    SetStrength(from);
    // On for a fade-out too, since the shadow must be seen while it fades; the completion switches
    // it off.
    shadow.SetActive(true);
    _regularShadowFadeTween = Engine::Tweens::Number(from, 1 - from, FadeDuration, [this](float strength) {
                                  SetStrength(strength);
                              }).OnComplete([&shadow, active] {
                                    shadow.SetActive(active);
                                }).Start(*this);
}

void CardShadowsView::SetCloseShadowActive(bool active) {
    _closeShadow->SetActive(active);
}

void CardShadowsView::SetStrength(float strength) {
    Engine::MeshRenderer& renderer = _cardShadowView->Renderer;
    // Scales the renderer's alpha: 0.6 at half strength gives 0.3.
    const Engine::Color color = renderer.Color().WithAlpha(renderer.Color().A * strength);
    renderer.SetOverride(Engine::MaterialOverride().Set(ShaderConstants::MainColorId, color));
}

}  // namespace Skerrow::Game::Views::Players::Shadows
