#pragma once

#include "base/Enum.h"
#include "game/model/signals/Item.h"

// The state of the main screen and the counters that it shows.

namespace Skerrow::Game::Models::Signals {

struct StartAmountRefreshSignal {
    int Amount = 0;
};

/// The server has added starts or revenges; the timer is MyUserData's own.
struct TimerGainSignal {
    const Models::TimerProperty& TimerProperty;
};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

NAMED_ENUM(MainScreenState, Default, AttackRaid, PreNewThemeFlow, NewThemeFlow, ClaimThemeRewardFlow,
           NewIslandCelebration, Map);

NAMED_ENUM(MainScreenStatus, None, Coin, Star, Defence, Start, Attack, Raid, Revenge);

struct MainScreenStateChangeSignal {
    MainScreenState State = MainScreenState::Default;
    MainScreenState PrevState = MainScreenState::Default;
};

struct MainScreenStatusRefreshSignal {
    MainScreenStatus Status = MainScreenStatus::None;
};

/// Item::None stands for coins.
struct InsufficientFundsSignal {
    Signals::Item Item = Signals::Item::None;
};

/// A flying star has reached the counter.
struct IncrementStarSignal {};

struct NewsRequestSignal {};

struct NewsResponseSignal {};

}  // namespace Skerrow::Game::Views::Signals
