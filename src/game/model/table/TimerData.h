#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data {

/// The turn timer shown at the table.
class TimerData {
public:
    /// Raised on every assignment, also of the same value.
    Base::Event<bool> OnActiveChanged;
    /// The time left in the turn; it may fall below zero.
    Base::TimeSpan TimeoutTime;
    Base::TimeSpan TotalTime;

    bool Active() const { return _active; }
    void SetActive(bool active);

    void StartTimer(Base::TimeSpan timeoutTime, Base::TimeSpan totalTime);
    void Tick(Base::TimeSpan delta);

    /// The share of the turn that is left, from 0 to 1.
    float RemainingTimeNormalized() const;

private:
    bool _active = false;
};

}  // namespace Skerrow::Game::Models::Data
