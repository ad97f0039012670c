/*
 * Moves the tutorial between states and steps and announces the moves on the signal bus. A new
 * state wipes the step and the scripted turn, so set the state first and the step after it.
 */
#include "game/model/app/TutorialData.h"

#include <utility>

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/signals/TutorialSignals.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Models::Data {

TutorialData::TutorialData(Engine::SignalBus& signalBus, const MyUserData& myUserData) : _signalBus(signalBus) {
    if (myUserData.Name().empty()) SetState(TutorialState::FirstTime);
}

void TutorialData::SetState(TutorialState state) {
    const TutorialState previous = std::exchange(_state, state);
    if (previous == state) return;
    // A step that a handler sets during this call is wiped by the resets below.
    _signalBus.Fire(TutorialStateChangeSignal{.OldState = previous, .NewState = state});
    _currentStep = TutorialStep::None;
    CurrentCardRank = Rank::None;
    CurrentPlayerId = 0;
    TurnId = 0;
}

void TutorialData::SetCurrentStep(TutorialStep step) {
    const TutorialStep previous = std::exchange(_currentStep, step);
    // A change to None is stored but not announced; the next step then reports None as its
    // PrevStep.
    if (previous == step || step == TutorialStep::None) return;
    _signalBus.Fire(TutorialStepSignal{.NewStep = step, .PrevStep = previous});
    Logging::Logger::Info(Base::Format("Tutorial Step: {0}", step));
}

}  // namespace Skerrow::Game::Models::Data
