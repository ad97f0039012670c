#pragma once

#include <vector>

#include "game/model/signals/IslandSignals.h"

namespace Skerrow::Game::Views {

/// Fails a build or a repair that the server does not confirm in time.
class ConstructionTimeoutController {
public:
    static constexpr float RequestTimeout = 10;

    void OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal);
    void Tick();
    void Tick(float delta);
    bool IsEmpty() const { return _timers.empty(); }

private:
    struct Entry {
        ConstructionFlowPtr ConstructionFlow;
        float Timer;
    };

    std::vector<Entry> _timers;
};

}  // namespace Skerrow::Game::Views
