#include "ui/table/flow/TimerController.h"

#include "engine/host/FrameClock.h"
#include "game/model/table/TimerData.h"
#include "game/model/table/TurnData.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Controllers {

using Base::TimeSpan;

TimerController::TimerController(TimerData& timerData, const TurnData& turnData)
    : _timerData(timerData), _turnData(turnData) {
    _timerData.SetActive(false);
}

void TimerController::Tick() {
    if (_timerData.TimeoutTime > TimeSpan::Zero()) _timerData.Tick(TimeSpan::FromSeconds(Engine::Time().Delta()));
}

void TimerController::OnTurn() {
    _timerData.StartTimer(_turnData.RemainingTime, _turnData.FullRemainingTime);
}

void TimerController::OnMove() {
    _timerData.SetActive(false);
}

void TimerController::OnReconnect() {
    // A resumed game skips the deal, so the time that is allowed for it goes to the first turn.
    const TimeSpan extra = TimeSpan::FromSeconds(_turnData.TurnId == 1 ? GameViewConstants::TotalDrawDuration : 0);
    _timerData.StartTimer(_turnData.RemainingTime + extra, _turnData.FullRemainingTime);
}

}  // namespace Skerrow::Game::Controllers
