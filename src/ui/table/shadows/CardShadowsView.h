#pragma once

#include "engine/tween/TweenHandle.h"
#include "ui/table/shadows/CardShadowView.h"

namespace Skerrow::Game::Views::Players::Shadows {

/// A card's two shadows: the regular one on the table while it flies, and the close one behind it in the fan.
class CardShadowsView : public Engine::Component {
public:
    static constexpr float FadeDuration = 0.5f;

    CardShadowsView(Engine::Handle<CardShadowView> cardShadowView, Engine::Handle<Engine::GameObject> closeShadow);

    Game::ShadowInfo& ShadowInfo() const { return _cardShadowView->ShadowInfo; }

    void SetRegularShadowActive(bool active, bool instant);
    void SetCloseShadowActive(bool active);

private:
    void SetStrength(float strength);

    Engine::Handle<CardShadowView> _cardShadowView;
    Engine::Handle<Engine::GameObject> _closeShadow;
    bool _regularShadowActive;
    Engine::OwnedTween _regularShadowFadeTween;
};

}  // namespace Skerrow::Game::Views::Players::Shadows
