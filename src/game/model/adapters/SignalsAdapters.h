#pragma once

#include "base/Owner.h"
#include "game/model/Forward.h"

namespace Engine {
class SignalBus;
}

// Each adapter fires a signal from inside every event of the model that it watches, so models need no bus.

namespace Skerrow::Game::Models::Adapters {

/// Signals the course of the card game.
class GameSignalsAdapter : private Base::Owner {
public:
    GameSignalsAdapter(Engine::SignalBus& signalBus, ISkerrowGame& game);
};

/// Signals changes of the player's counters and current island.
class MyUserDataSignalsAdapter : private Base::Owner {
public:
    MyUserDataSignalsAdapter(Engine::SignalBus& signalBus, MyUserData& userData);
};

/// Signals each step of a challenge.
class ChallengeManagerSignalsAdapter : private Base::Owner {
public:
    ChallengeManagerSignalsAdapter(Engine::SignalBus& signalBus, ChallengeManager& manager);
};

/// Signals changes of the privacy state.
class CCPADataSignalsAdapter : private Base::Owner {
public:
    CCPADataSignalsAdapter(Engine::SignalBus& signalBus, CCPAData& ccpaData);
};

/// Signals the start and the end of a scene change.
class SceneDataSignalsAdapter : private Base::Owner {
public:
    SceneDataSignalsAdapter(Engine::SignalBus& signalBus, SceneData& sceneData);
};

}  // namespace Skerrow::Game::Models::Adapters
