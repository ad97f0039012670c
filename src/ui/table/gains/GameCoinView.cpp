/*
 * Turns a gain of coins into a burst of particles and a number on the plate that climbs in step
 * with it. A gain first aims and restarts the emitter, then starts the count, which takes its
 * delay from the lifetime the emitter has just been given, so the two steps must keep their order.
 * Initialize has to run before the first gain, since it supplies the plate and the resting values.
 */
#include "ui/table/gains/GameCoinView.h"

#include "base/Numbers.h"
#include "engine/maths/Maths.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/table/plates/LowerDisplayView.h"

namespace Skerrow::Game::Views::Coins {

using namespace GameCoinViewConstants;

GameCoinView::GameCoinView() : _particleSystem(Object().GetComponent<Engine::ParticleEmitter>()) {}

void GameCoinView::Initialize(UI::Names::LowerDisplayView& lowerDisplayView) {
    _lowerDisplayView = &lowerDisplayView;
    // Emit overwrites the position, the angles and the lifetime, so the resting values are kept
    // here and each burst is worked out from them.
    _defaultPos = Transform().Position();
    _defaultRot = Transform().EulerAngles();
    _defaultLifetime = _particleSystem.Settings().Lifetime.Max;
}

void GameCoinView::GainCoin(std::int64_t amount, Engine::Vector3 position) {
    Emit(amount, position);
    Count(amount);
}

void GameCoinView::Emit(std::int64_t amount, Engine::Vector3 position) {
    position.Y = _defaultPos.Y;
    Transform().SetPosition(position);
    Transform().SetEulerAngles(_defaultRot + Engine::Vector3{0, (position.Z - _defaultPos.Z) * AngularMultiplier, 0});

    _particleSystem.Stop();
    _particleSystem.Clear();
    // A gain of 10 gives 10 / 40 of the range, so 15 particles a second; from 40 upwards the rate
    // stays at 60.
    _particleSystem.SetRate(
        Engine::Lerp(MinEmitRate, MaxEmitRate, Engine::Clamp01((amount - MinGain) / (MaxGain - MinGain))));
    // Coins from further away live longer: a distance of 5 adds half a second.
    _particleSystem.SetLifetime(_defaultLifetime + Distance(position, _defaultPos) * LifetimeDistanceMultiplier);
    _particleSystem.Play();
}

// The plate counts from the moment the first coin arrives until the last one has.
void GameCoinView::Count(std::int64_t amount) {
    // The old total is copied here, so raising the field below does not shift a count that is
    // under way.
    const auto show = [this, before = _gainedCoins, amount](float progress) {
        _lowerDisplayView->SetGainText(Base::RoundToInt<std::int64_t>(before + double{progress} * amount), Item::None);
    };
    _lowerDisplayView->SetGainTextVisible(true);
    show(0);

    const Engine::ParticleSettings& coins = _particleSystem.Settings();
    _coinTween = Engine::Sequence()
                     .AppendInterval(coins.Lifetime.Max)
                     .Append(Engine::Tweens::Number(0, 1, coins.Duration, show).SetEase(Engine::Ease::Linear))
                     .AppendInterval(GainTextStayDuration)
                     .OnComplete([this] { _lowerDisplayView->SetGainTextVisible(false); })
                     .Start(*this);
    _gainedCoins += amount;
}

}  // namespace Skerrow::Game::Views::Coins
