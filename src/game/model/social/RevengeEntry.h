/*
 * Ties a revenge user to a display state and tells listeners when that state changes. The user is
 * shared and fixed for the row's lifetime, while the state starts as Active and changes through
 * SetState.
 */
#pragma once

#include <memory>
#include <utility>

#include "base/Clock.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "game/model/user/UserData.h"

namespace Skerrow::Game::Models::Revenge {

NAMED_ENUM(RevengeEntryState, Active, Disabled, Hidden);

/// One row of the revenge panel.
class RevengeEntry {
public:
    explicit RevengeEntry(std::shared_ptr<RevengeUserData> user) : User(std::move(user)) {}

    Base::Event<RevengeEntryState> OnStateChange;
    const std::shared_ptr<RevengeUserData> User;

    RevengeEntryState State() const { return _state; }
    void SetState(RevengeEntryState state) {
        // The new state is stored before the comparison, so a listener that calls State() already
        // sees it. Going from Active to Disabled raises once; setting Disabled again raises
        // nothing.
        if (std::exchange(_state, state) != state) OnStateChange.Raise(state);
    }

    // RemainingTime serves here as a point in time, not a length. The result turns negative once
    // that moment has passed.
    Base::TimeSpan TimeUntilExpiration() const { return User->RemainingTime - Base::Clock::Now(); }

    /// Whether both rows hold the very same user object.
    bool Equals(const RevengeEntry& other) const { return User == other.User; }

private:
    RevengeEntryState _state = RevengeEntryState::Active;
};

}  // namespace Skerrow::Game::Models::Revenge
