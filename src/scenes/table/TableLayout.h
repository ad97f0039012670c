#pragma once

#include "engine/render/SpriteRenderer.h"
#include "ui/table/Forward.h"
#include "ui/toolkit/layout/ViewportAdapter.h"

namespace Skerrow::Game::Scenes {

/// Fits the table to the shape of the screen: the board keeps its size, and the two fans stay at the edges.
class TableLayout : public Engine::Component {
public:
    /// All of them live as long as the scene.
    struct Parts {
        std::vector<Engine::Camera*> Cameras;
        /// A child of the first camera.
        Engine::SpriteRenderer& Backdrop;
        /// Behind it, stretched across the whole window.
        Engine::SpriteRenderer& Room;
        MyPlayerView& PlayerHand;
        OpponentView& OpponentHand;
        OpponentCardInfoView& OpponentCardInfo;
        ViewportAdapter& Meter;
    };

    /// Puts everything in place at once, so that the views find it there when they are initialised.
    explicit TableLayout(Parts parts);

private:
    void OnUpdate() override;

    /// How much the screen shows, in canvas units.
    Engine::Vector2 VisibleSize() const;
    void Arrange();
    void MoveCardsAlong() const;

    Parts _parts;
    Engine::Vector2 _size;
    Engine::Vector2 _windowSize;
};

}  // namespace Skerrow::Game::Scenes
