#include "scenes/shared/PointingHand.h"

#include <utility>

namespace Skerrow::Game::Scenes {

TutorialHandView& AddPointingHand(Parent parent, std::string name) {
    constexpr float Tilt = 25;
    const Engine::Sprite hand = Ui::Picture("tutorial/hand").Sprite;
    Engine::Image& image = Ui::AddIcon(parent, std::move(name), hand, {.Pivot = hand.Pivot, .SizeDelta = hand.Size});
    image.Transform().SetLocalEulerAngles({0, 0, Tilt});
    return image.Object().AddComponent<TutorialHandView>(image);
}

}  // namespace Skerrow::Game::Scenes
