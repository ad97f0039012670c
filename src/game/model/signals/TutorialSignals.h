#pragma once

#include "game/model/app/AppStates.h"

namespace Skerrow::Game::Models::Signals {

struct TutorialStateChangeSignal {
    TutorialState OldState = TutorialState::Inactive;
    TutorialState NewState = TutorialState::Inactive;
};

struct TutorialStepSignal {
    TutorialStep NewStep = TutorialStep::None;
    TutorialStep PrevStep = TutorialStep::None;

    bool IsTutorialStart() const { return PrevStep == TutorialStep::None; }
    bool IsTutorialEnd() const { return NewStep == TutorialStep::End; }
};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

/// The player's answer to the question whether to leave the tutorial.
struct TutorialPopupResultSignal {
    bool Skip = false;
};

}  // namespace Skerrow::Game::Views::Signals
