#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Skerrow::Game::Views::Tutorial {

/// A line of text across the screen, mostly the request for a tap.
class TutorialMessageTextView : public Engine::Component {
public:
    /// Uses the canvas group on its object, and the first label under that.
    TutorialMessageTextView();

    void Initialize() { Hide(); }

    /// `anchorY` runs from 0 at the bottom of the screen to 1. Without a duration the message stays.
    void Show(float anchorY, std::string_view message, float duration = 0);
    void Hide();

    /// Ends after a tap anywhere; one that is already under way does not count.
    Engine::Routine TapToContinue(float anchorY);

private:
    Engine::CanvasGroup& _canvasGroup;
    Engine::Text& _text;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::Tutorial
