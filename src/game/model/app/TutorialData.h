#pragma once

#include "game/model/app/AppStates.h"
#include "game/model/cards/Rank.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Models::Data {

/// Where the player is in the tutorial.
class TutorialData {
public:
    /// A player without a nickname starts the first-time tutorial, which fires the state signal from here.
    TutorialData(Engine::SignalBus& signalBus, const MyUserData& myUserData);

    // The turn of the scripted game.
    Rank CurrentCardRank = Rank::None;
    int CurrentPlayerId = 0;
    int TurnId = 0;

    TutorialState State() const { return _state; }
    /// A change fires its signal and then silently resets the step and the turn.
    void SetState(TutorialState state);

    TutorialStep CurrentStep() const { return _currentStep; }
    void SetCurrentStep(TutorialStep step);

private:
    Engine::SignalBus& _signalBus;
    TutorialState _state = TutorialState::Inactive;
    TutorialStep _currentStep = TutorialStep::None;
};

}  // namespace Skerrow::Game::Models::Data
