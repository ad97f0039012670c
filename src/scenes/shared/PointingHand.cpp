/*
 * Adds the hand at its sprite's own size and pivot, so that placing the image puts the sprite's
 * pivot, not its middle, on the target.
 */
#include "scenes/shared/PointingHand.h"

#include <utility>

namespace Skerrow::Game::Scenes {

TutorialHandView& AddPointingHand(Parent parent, std::string name) {
    const Engine::Sprite hand = Ui::Picture("tutorial/hand").Sprite;
    Engine::Image& image = Ui::AddIcon(parent, std::move(name), hand, {.Pivot = hand.Pivot, .SizeDelta = hand.Size});
    return image.Object().AddComponent<TutorialHandView>(image);
}

}  // namespace Skerrow::Game::Scenes
