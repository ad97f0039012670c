#pragma once

#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Views::Cards {

/// How fast a pass sweeps the pile into the waste. One lives with each game scene; the tutorial slows a pass down.
class WastePace {
public:
    float SpeedScale() const { return _speedScale; }
    void SetSpeedScale(float speedScale) { _speedScale = speedScale; }

    float RiseDuration() const { return Constants::CardMovementConstants::WasteRiseDuration / _speedScale; }
    float FallDuration() const { return Constants::CardMovementConstants::WasteFallDuration / _speedScale; }
    float ParticlePlayDelay() const { return Constants::CardMovementConstants::ParticlePlayDelay / _speedScale; }

private:
    float _speedScale = 1;
};

}  // namespace Skerrow::Game::Views::Cards
