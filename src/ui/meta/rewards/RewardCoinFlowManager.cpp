/*
 * Builds one sequence of delayed calls, each of which takes a coin from the pool and starts its
 * flight.
 */
#include "ui/meta/rewards/RewardCoinFlowManager.h"

#include "engine/tween/Tweens.h"

namespace Skerrow::Game::Views {

void RewardCoinFlowManager::Flow(Engine::Vector3 start, Engine::Vector3 end, float scale, bool useParticles) {
    const auto release = [=, this] { _coinPool.Spawn().Animate(start, end, scale, useParticles); };
    Engine::Sequence stream;
    for (int coin = 0; coin < RewardCoinViewConstants::Amount; ++coin) {
        // The wait comes before each coin: with 5 coins and 0.4 s they leave at 0.4, 0.8, 1.2, 1.6
        // and 2.0 s.
        stream.Append(Engine::Tweens::DelayedCall(RewardCoinViewConstants::DelayPerCoin, release));
    }
    _tween = stream.Start(*this);
}

}  // namespace Skerrow::Game::Views
