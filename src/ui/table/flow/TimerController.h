#pragma once

#include "ui/table/Forward.h"

namespace Skerrow::Game::Controllers {

/// Runs the turn clock from what the server last said, and stops it at each move.
class TimerController {
public:
    TimerController(TimerData& timerData, const TurnData& turnData);

    void Tick();
    void OnTurn();
    void OnMove();
    void OnGameOver() { OnMove(); }
    void OnReconnect();

private:
    TimerData& _timerData;
    const TurnData& _turnData;
};

}  // namespace Skerrow::Game::Controllers
