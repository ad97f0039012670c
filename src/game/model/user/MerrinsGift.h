/*
 * Keeps a reward together with the moment at which it becomes ready, worked out from the clock
 * when Fill is called.
 */
#pragma once

#include "base/Clock.h"
#include "base/DateTime.h"
#include "game/model/rewards/RewardEntry.h"

namespace Skerrow::Game::Models::Data::User {

/// The timed gift of the game's host.
class MerrinsGift {
public:
    RewardEntry Reward;

    void Fill(RewardEntry reward, Base::TimeSpan readyIn) {
        Reward = reward;
        // Storing a moment instead of a span means nothing has to tick: filled with 60 seconds, it
        // reports 15 left after 45.
        _readyAt = Base::Clock::Now() + readyIn;
    }

    Base::TimeSpan RemainingTimeUntilReady() const { return _readyAt - Base::Clock::Now(); }
    // The comparison is strict, so at exactly zero the gift is not ready yet.
    bool IsReady() const { return RemainingTimeUntilReady() < Base::TimeSpan(); }

private:
    Base::DateTime _readyAt;
};

}  // namespace Skerrow::Game::Models::Data::User
