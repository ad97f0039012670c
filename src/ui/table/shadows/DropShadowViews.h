#pragma once

#include "engine/render/SurfaceRenderer.h"
#include "engine/tween/Tween.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Players::Shadows {

/// A flat shadow that can be stretched sideways; it begins unseen and without width.
class CardDropShadowView : public Engine::Component {
public:
    static constexpr float ResizeDuration = 0.5f;
    static constexpr float FadeDuration = 1;

    /// Uses the renderer at or under its object.
    explicit CardDropShadowView(float xScaleMultiplier = 1);

    /// With next to no width it fades out.
    void Refresh(float multiplier);
    Engine::Tween Fade(bool fadeIn) const;

    float XScaleMultiplier;

private:
    Engine::SurfaceRenderer& _renderer;
    Engine::OwnedTween _resizeTween;
};

/// The shadow under the hand whose object it lies under, as wide as that hand.
class PlayerDropShadowView : public CardDropShadowView {
public:
    static constexpr float CallDelay = 0.1f;

    using CardDropShadowView::CardDropShadowView;

    /// Waits a moment, so that a burst of changes leads to one resize.
    void RefreshSize();

private:
    void OnCreate() override;
    float HandWidth() const;

    IPlayerView* _playerView = nullptr;
    Engine::OwnedTween _call;
};

}  // namespace Skerrow::Game::Views::Players::Shadows
