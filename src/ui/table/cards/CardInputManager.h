#pragma once

#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Cards {

/// The card under the pointer, if one lies within that distance of the camera; or null.
CardView* RaycastForCard(const Engine::Camera& camera, float maxDistance);

/// Reports a short press on a card as a tap.
class CardInputManager {
public:
    CardInputManager(Engine::SignalBus& signalBus, Engine::Camera& camera) : _signalBus(signalBus), _camera(camera) {}

    void Tick();

private:
    Engine::SignalBus& _signalBus;
    Engine::Camera& _camera;
    double _keyDownTime = 0;
    CardView* _currentCardView = nullptr;
};

}  // namespace Skerrow::Game::Views::Cards
