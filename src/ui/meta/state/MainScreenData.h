#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Owner.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/MainScreenSignals.h"

namespace Skerrow::Game::Views {

NAMED_ENUM(MainScreenLock, None, AttackRaid, MatchMaking);

using MainScreenCondition = std::function<bool(MainScreenState)>;

/// One of the three states on the way to a new theme.
constexpr bool IsThemeFlow(MainScreenState state) {
    return state == MainScreenState::PreNewThemeFlow || state == MainScreenState::NewThemeFlow ||
           state == MainScreenState::ClaimThemeRewardFlow;
}

/// Says which flow owns the main screen, and keeps rapid taps from starting two competing requests.
class MainScreenData {
public:
    static constexpr Base::TimeSpan LockTimeout = Base::TimeSpan::FromSeconds(3);

    /// The previous state and the new one; raised before any queued action runs.
    Base::Event<MainScreenState, MainScreenState> MainScreenStateChange;

    MainScreenState State() const { return _state; }
    void SetState(MainScreenState state);

    /// Runs the action in the first state, the present one included, that meets the condition and finds its owner
    /// alive.
    void PerformOnContext(const Base::Owner& owner, std::string tag, MainScreenCondition condition,
                          std::function<void()> action);
    /// Withdraws the earliest action that the owner queued under that tag.
    void CancelActionOnContext(const Base::Owner& owner, std::string_view tag);

    /// A lock lapses by itself after `LockTimeout`.
    MainScreenLock Lock() const;
    void PerformLock(MainScreenLock kind);
    void Unlock() { _lastLockTime.reset(); }

    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    struct QueuedAction {
        const Base::Owner* Owner;
        std::string Tag;
        MainScreenCondition Condition;
        std::function<void()> Action;
    };

    void RunQueuedActions();

    std::vector<QueuedAction> _stateChangeActions;
    MainScreenState _state = MainScreenState::Default;
    /// On the steady clock: a wall clock set back must not hold the lock for the hour.
    std::optional<Base::TimeSpan> _lastLockTime;
    MainScreenLock _lastLock = MainScreenLock::None;
};

}  // namespace Skerrow::Game::Views
