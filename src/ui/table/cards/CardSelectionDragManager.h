#pragma once

#include "ui/table/cards/CardViewsData.h"

namespace Skerrow::Game::Views::Cards {

/// Reports the cards that a press passes over: to be selected or, if the first one was selected, deselected.
class CardSelectionDragManager {
public:
    CardSelectionDragManager(Engine::SignalBus& signalBus, Engine::Camera& camera)
        : _signalBus(signalBus), _camera(camera) {}

    void Tick();
    bool Dragging() const { return _dragging; }

private:
    void Reach(CardView& card);
    void GoBackTo(const CardView& card);
    void Release();
    void Report(CardView& card, bool isSelect);

    Engine::SignalBus& _signalBus;
    Engine::Camera& _camera;
    bool _dragging = false;
    bool _isSelectDrag = false;
    CardViewList _currentDragList;
};

}  // namespace Skerrow::Game::Views::Cards
