#pragma once

#include <cstdint>

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/signals/TableSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::UI::Names {
class LowerDisplayView;
}

namespace Skerrow::Game::Views::Coins {

namespace GameCoinViewConstants {

/// Between these gains the stream of coins thickens from the least to the most particles a second.
inline constexpr float MinGain = 0;
inline constexpr float MaxGain = 40;
inline constexpr float MinEmitRate = 0;
inline constexpr float MaxEmitRate = 60;
/// Degrees for each unit of depth.
inline constexpr float AngularMultiplier = -8;
/// Seconds for each unit of distance.
inline constexpr float LifetimeDistanceMultiplier = 0.1f;
inline constexpr float GainTextStayDuration = 0.5f;

}  // namespace GameCoinViewConstants

/// Coins that stream from a point of the table to the player's name plate, which counts them.
class GameCoinView : public Engine::Component {
public:
    /// Uses the emitter that is already on its object.
    GameCoinView();

    void Initialize(UI::Names::LowerDisplayView& lowerDisplayView);

    void OnCoinGain(const GameCoinGainSignal& signal) {
        GainCoin(signal.Amount, signal.Position.value_or(_defaultPos));
    }
    void GainCoin(std::int64_t amount) { GainCoin(amount, _defaultPos); }
    void GainCoin(std::int64_t amount, Engine::Vector3 position);

private:
    void Emit(std::int64_t amount, Engine::Vector3 position);
    void Count(std::int64_t amount);

    Engine::ParticleEmitter& _particleSystem;
    UI::Names::LowerDisplayView* _lowerDisplayView = nullptr;
    Engine::Vector3 _defaultPos;
    Engine::Vector3 _defaultRot;
    float _defaultLifetime = 0;
    std::int64_t _gainedCoins = 0;
    Engine::OwnedTween _coinTween;
};

}  // namespace Skerrow::Game::Views::Coins
