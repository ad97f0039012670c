#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/table/cards/CardViewsData.h"

namespace Skerrow::Game::Views::Tutorial {

/// The hand that shows where to tap or slide. It takes points of the world, as the main camera sees them.
class TutorialHandView : public Engine::Component {
public:
    static constexpr float FadeInDuration = 0.2f;

    /// Its object is anchored in the middle of a parent that covers the screen, with the fingertip as its pivot.
    explicit TutorialHandView(Engine::Handle<Engine::Image> graphic);
    void Initialize() { Hide(); }

    /// Taps at the point; the offset is in canvas units.
    void ShowPinch(Engine::Vector3 position, Engine::Vector2 offset = {});
    void ShowSlide(Engine::LoopType loopType, const std::vector<Engine::Vector3>& points);
    /// Appears at each point in turn.
    void ShowTeleport(float gapDuration, const std::vector<Engine::Vector3>& positions);
    /// Taps a single card, or strokes from before the first to past the last of several.
    void ShowCards(const CardViewList& cards);
    void Hide();

    bool IsSliding() const { return _sliding && _tween.IsActive(); }

private:
    void Begin(float alpha);
    void TiltFor(float canvasY);
    Engine::Vector2 CanvasPoint(Engine::Vector3 position) const;

    Engine::Handle<Engine::Image> _graphic;
    Engine::RectTransform& _rectTransform;
    bool _sliding = false;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::Tutorial
