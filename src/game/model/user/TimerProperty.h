#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data::User {

/// A counter that the server refills over time; between its reports the client only counts down.
class TimerProperty {
public:
    /// Raised on every assignment, also of the same amount.
    Base::Event<int> OnAmountChanged;
    /// The time that the server takes to add one unit.
    Base::TimeSpan Period;
    Base::DateTime LastUpdateTime;

    int Amount() const { return _amount; }
    void SetAmount(int amount);

    /// The time until the next unit, as reported at LastUpdateTime.
    Base::TimeSpan LastRemainingTime() const { return _lastRemainingTime; }
    void SetLastRemainingTime(Base::TimeSpan time);

    /// The time until the next unit; negative once it is overdue.
    Base::TimeSpan RemainingTime() const;

private:
    int _amount = 0;
    Base::TimeSpan _lastRemainingTime;
};

}  // namespace Skerrow::Game::Models::Data::User
