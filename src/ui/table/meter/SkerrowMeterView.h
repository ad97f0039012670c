#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/tween/Tween.h"
#include "game/model/signals/GameSignals.h"
#include "ui/table/Forward.h"
#include "ui/toolkit/layout/ViewportAdapter.h"
#include "ui/toolkit/text/FadingText.h"
#include "ui/toolkit/tooltips/TooltipSource.h"

namespace Skerrow::Game::Views::SkerrowMeter {

/// The card that counts the bluffs which went uncalled, and pays when it is full. It plays each change step by step.
class SkerrowMeterView : public Engine::Component {
public:
    static constexpr float FlashColorAddition = 0.9f;
    static constexpr float FlashDuration = 0.5f;
    static constexpr std::size_t FlashMaterialIndex = 1;
    static constexpr std::string_view RewardGainAnimation = "Play";

    struct Look {
        Engine::Handle<Engine::Animator> CardAnimator;
        Engine::Handle<Engine::SurfaceRenderer> CardRenderer;
        Engine::Handle<Engine::Text> AmountText;
        Engine::Handle<Engine::SpriteRenderer> RewardSpriteRenderer;
        /// By `RewardEntryType`.
        std::vector<Engine::Sprite> RewardSprites;
        Engine::Handle<Helpers::FadingText> FadingText;
        Engine::Handle<Engine::Transform> FadingTextStartTransform;
        Engine::Handle<Engine::ParticleEmitter> ExplosionParticle;
        Engine::Handle<Engine::Transform> CardRepresentationTarget;
        /// May be empty.
        Engine::Handle<Game::TooltipSource> TooltipSource;
        Engine::Handle<Helpers::ViewportAdapter> ViewportAdapter;
    };

    explicit SkerrowMeterView(Look look) : _look(std::move(look)) {}
    void Initialize(SkerrowMeterData& skerrowMeterData, BoardBalloonView& boardBalloonView,
                    Engine::SignalBus& signalBus, MyUserData& userData);

    void OnSkerrowMeterUpdate() { RefreshSequence(); }
    void OnSkerrowMeterReward(const WonSkerrowMeterRewardSignal& signal);

    /// Shows the meter as it is, at once.
    void RefreshState();
    /// The count that is shown, which lags behind while a change plays.
    int CurrentAmount() const { return _currentAmount; }

private:
    struct RewardQueueEntry {
        RewardEntry Reward;
        /// The size of the meter that paid it.
        int MaxCount = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void RefreshSequence();
    void AddGainAnimationToSequence(Engine::Sequence& sequence, int from, int to);
    void Increment(int amount);
    void GainNextReward();
    void StartNextMeter();

    void ShowMeter(RewardEntryType reward, int maxAmount);
    void SetCurrentAmount(int amount);
    void Flash();

    Look _look;
    SkerrowMeterData* _skerrowMeterData = nullptr;
    Engine::Handle<BoardBalloonView> _boardBalloonView;
    Engine::SignalBus* _signalBus = nullptr;
    MyUserData* _userData = nullptr;

    /// A reward leaves it only when it is shown, so that an interrupted sequence skips none.
    std::deque<RewardQueueEntry> _rewardQueue;
    int _currentAmount = 0;
    int _currentMaxAmount = 0;
    Engine::OwnedTween _sequence;
    Engine::OwnedTween _blinkTween;
};

}  // namespace Skerrow::Game::Views::SkerrowMeter
