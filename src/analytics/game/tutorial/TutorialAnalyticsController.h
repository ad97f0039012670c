#pragma once

#include "game/model/signals/TutorialSignals.h"

namespace Skerrow::Game::Controllers::Analytics::Tutorial {

/// Reports the player's way through the tutorial.
class TutorialAnalyticsController {
public:
    virtual ~TutorialAnalyticsController() = default;

    virtual void OnTutorialStep(const TutorialStepSignal& signal) = 0;
    virtual void OnTutorialPopupResponse(const TutorialPopupResultSignal& signal) = 0;
};

}  // namespace Skerrow::Game::Controllers::Analytics::Tutorial
