#include "ui/meta/rewards/StarViewsManager.h"

#include "engine/tween/Tweens.h"
#include "game/model/signals/MainScreenSignals.h"
#include "ui/meta/building/ConstructionView.h"
#include "ui/meta/islands/IslandViewsManager.h"
#include "ui/toolkit/layout/ViewPoints.h"

namespace Skerrow::Game::Views {
namespace {

/// How far in front of the camera a star lands.
constexpr float StarPlaneDistance = 4;

}  // namespace

StarViewsManager::StarViewsManager(Engine::RectTransform& starTextTransform, StarView::Pool& starPool,
                                   Engine::SignalBus& signalBus, IslandViewsManager& islandViewsManager)
    : _starTextTransform(starTextTransform),
      _starPool(starPool),
      _signalBus(signalBus),
      _islandViewsManager(islandViewsManager) {}

void StarViewsManager::OnStarGain(const StarGainSignal& signal) {
    const auto fly = [this, signal] {
        FlyStarFrom(_islandViewsManager.GetDecorPivot(signal.SourceIsland, signal.SourceDecorNo));
    };
    Engine::Tweens::DelayedCall(ConstructionView::TotalDuration, fly).Unscaled().Start(*this);
}

void StarViewsManager::FlyStarFrom(Engine::Handle<Engine::Transform> decor) {
    // A decor goes only when a login rebuilds the islands, and that has put this star on the counter already.
    if (!decor) return;
    const Engine::Vector3 starPlane = Engine::Camera::Main().Transform().ToWorld({0, 0, StarPlaneDistance});
    StarView& star = _starPool.Spawn();
    star.Fly(decor->Position(), ViewPoints::Behind(*_starTextTransform, starPlane), [this, &star, decor] {
        _starPool.Despawn(star);
        if (decor) _signalBus.Fire<IncrementStarSignal>();
    });
}

}  // namespace Skerrow::Game::Views
