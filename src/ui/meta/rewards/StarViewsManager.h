#pragma once

#include "engine/di/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "game/model/signals/IslandSignals.h"
#include "ui/meta/rewards/StarView.h"

namespace Skerrow::Game::Views {

class IslandViewsManager;

/// Flies each star that a decor earns to the counter, once the decor stands.
class StarViewsManager : Base::Owner {
public:
    StarViewsManager(Engine::RectTransform& starTextTransform, StarView::Pool& starPool, Engine::SignalBus& signalBus,
                     IslandViewsManager& islandViewsManager);

    void OnStarGain(const StarGainSignal& signal);

private:
    void FlyStarFrom(Engine::Handle<Engine::Transform> decor);

    Engine::Handle<Engine::RectTransform> _starTextTransform;
    StarView::Pool& _starPool;
    Engine::SignalBus& _signalBus;
    IslandViewsManager& _islandViewsManager;
};

}  // namespace Skerrow::Game::Views
