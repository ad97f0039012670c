/*
 * Keeps a countdown as the last reported remainder and the moment it was stored, so the time left
 * is computed on demand without a tick.
 */
#include "game/model/user/TimerProperty.h"

#include "base/Clock.h"

namespace Skerrow::Game::Models::Data::User {

void TimerProperty::SetAmount(int amount) {
    _amount = amount;
    OnAmountChanged.Raise(amount);
}

void TimerProperty::SetLastRemainingTime(Base::TimeSpan time) {
    _lastRemainingTime = time;
    LastUpdateTime = Base::Clock::Now();
}

Base::TimeSpan TimerProperty::RemainingTime() const {
    return _lastRemainingTime - (Base::Clock::Now() - LastUpdateTime);
}

}  // namespace Skerrow::Game::Models::Data::User
