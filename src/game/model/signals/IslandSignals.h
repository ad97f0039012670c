#pragma once

#include "base/Enum.h"
#include "game/model/rewards/RewardEntry.h"

// The player's islands and the building on them.

namespace Skerrow::Game::Views {
class IslandView;
}

namespace Skerrow::Game::Models::Signals {

/// Either island may be null.
struct PlayerCurrentIslandChangedSignal {
    IslandPtr OldIsland;
    IslandPtr NewIsland;
};

struct StartConstructionFlowSignal {
    IslandPtr Island;
    int DecorIndex = 0;
};

struct ConstructionFlowStateChangeSignal {
    ConstructionFlowPtr ConstructionFlow;
};

struct ConstructionConfirmedSignal {
    IslandPtr Island;
    int DecorIndex = 0;
};

/// The server has answered a build or a repair, whether it took it or not. Answers come in the order of the requests.
struct ConstructionAnsweredSignal {
    bool IsRepair = false;
};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

NAMED_ENUM(NewIslandAnimationEventType, None, Fireworks, GainCardAppear);

struct MainScreenIslandSpawnedSignal {
    IslandView& Island;
};

struct MainScreenTargetIslandSpawnedSignal {
    IslandView& Island;
};

struct IslandViewsRespawnSignal {};

struct IslandSwipeSignal {
    int OldIndex = 0;
    int NewIndex = 0;
};

struct IslandDamagedSignal {
    IslandView& Island;
    int DecorIndex = 0;
};

struct ActiveConstructionAmountChangedSignal {
    int Amount = 0;
};

struct StarGainSignal {
    IslandPtr SourceIsland;
    int SourceDecorNo = 0;
    bool SourceIsRepair = false;
};

struct NextIslandButtonClickedSignal {};

struct NewThemeNextButtonClickedSignal {};

struct NewIslandUnlockAnimationEventSignal {
    NewIslandAnimationEventType Type = NewIslandAnimationEventType::None;
    RewardEntryType Item = RewardEntryType::Coin;
};

}  // namespace Skerrow::Game::Views::Signals
