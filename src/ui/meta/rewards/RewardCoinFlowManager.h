#pragma once

#include "ui/meta/rewards/RewardCoinView.h"

namespace Skerrow::Game::Views {

/// Sends a short stream of coins from a reward to the counter.
class RewardCoinFlowManager : Base::Owner {
public:
    explicit RewardCoinFlowManager(RewardCoinView::Pool& coinPool) : _coinPool(coinPool) {}

    /// Between two points of the world. It holds back the coins of the last flow that have not left yet.
    void Flow(Engine::Vector3 start, Engine::Vector3 end, float scale, bool useParticles);
    void Dispose() { _tween.Kill(); }

private:
    RewardCoinView::Pool& _coinPool;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views
