#pragma once

#include "base/Owner.h"
#include "engine/di/SignalBus.h"
#include "ui/meta/state/MainScreenData.h"

namespace Skerrow::Game::Views {

/// Turns each change of the main screen's state into a signal.
class MainScreenDataSignalsAdapter : Base::Owner {
public:
    MainScreenDataSignalsAdapter(MainScreenData& mainScreenData, Engine::SignalBus& signalBus) {
        Follow(mainScreenData.MainScreenStateChange, [&signalBus](MainScreenState previous, MainScreenState state) {
            signalBus.Fire(MainScreenStateChangeSignal{.State = state, .PrevState = previous});
        });
    }
};

}  // namespace Skerrow::Game::Views
