#pragma once

#include <functional>

#include "engine/maths/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/Forward.h"
#include "game/model/cards/Rank.h"

namespace Engine {
class Text;
}

namespace Skerrow::Game::Views::Tutorial {

/// The number that flies from the rank selector into the table's balloon, to show what a claim is.
class TutorialRankTextView : public Engine::Component {
public:
    static constexpr float FlightDuration = 1;

    struct Position {
        Engine::Vector3 Location;
        /// In degrees; apart from this the number faces the camera.
        float ZRotation = 0;
        float Scale = 1;
    };

    /// Uses the first label at or under its object.
    TutorialRankTextView();

    void Initialize() { Hide(); }

    /// It stays at the end until it is hidden.
    void Fly(Rank rank, const Position& start, const Position& end, std::function<void()> callback = {});
    void Hide();

private:
    Engine::Text& _text;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::Tutorial
