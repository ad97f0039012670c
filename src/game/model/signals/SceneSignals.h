/*
 * Pairs the scene being left with the one being entered, in one signal for the start of a change
 * and another for its completion.
 */
#pragma once

#include "game/model/app/AppStates.h"

namespace Skerrow::Game::Models::Signals {

struct SceneChangeInitiateSignal {
    SceneType PreviousScene = SceneType::None;
    SceneType NewScene = SceneType::None;
};

struct SceneChangeCompleteSignal {
    SceneType PreviousScene = SceneType::None;
    SceneType NewScene = SceneType::None;
};

}  // namespace Skerrow::Game::Models::Signals
