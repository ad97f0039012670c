/*
 * Counts the meter up one step at a time and plays the rewards it pays on the way. Each update or
 * reward signal builds a new sequence, which leads from the shown count through the queued rewards
 * to the count in the data. The steps change the shown count and empty the queue only as they run,
 * so a sequence built midway goes on from what the player has seen. RefreshState ends each
 * sequence and settles the display on the data.
 */
#include "ui/table/meter/SkerrowMeterView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/model/signals/TableSignals.h"
#include "game/model/table/TableData.h"
#include "game/model/user/MyUserData.h"
#include "ui/table/balloon/BoardBalloonView.h"
#include "ui/table/constants/InTextSprites.h"
#include "ui/table/constants/TableConstants.h"
#include "ui/toolkit/effects/Replay.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views::SkerrowMeter {
namespace {

using namespace SkerrowMeterViewConstants;
using Engine::Tweens::DelayedCall;

constexpr float TooltipDuration = 4;
constexpr float PauseAfterReward = 0.5f;

// A reward type that has no icon here gives None.
InTextSprite IconOf(RewardEntryType type) {
    switch (type) {
        case RewardEntryType::Coin: return InTextSprite::Coin;
        case RewardEntryType::Start: return InTextSprite::Start;
        case RewardEntryType::Defence: return InTextSprite::Defence;
        case RewardEntryType::Attack: return InTextSprite::Attack;
        case RewardEntryType::Raid: return InTextSprite::Raid;
        default: return InTextSprite::None;
    }
}

}  // namespace

void SkerrowMeterView::Initialize(SkerrowMeterData& skerrowMeterData, BoardBalloonView& boardBalloonView,
                                  Engine::SignalBus& signalBus, MyUserData& userData) {
    _skerrowMeterData = &skerrowMeterData;
    _boardBalloonView = boardBalloonView;
    _signalBus = &signalBus;
    _userData = &userData;
    RefreshState();
    _look.ExplosionParticle->Object().SetActive(false);
}

void SkerrowMeterView::OnEnable() {
    // Initialize must have run before the object is enabled, since this test and RefreshState read
    // what it stores. The tooltip is for players with no more than GuidedGames games behind them.
    if (_look.TooltipSource && _userData->GamesPlayed.Value() <= GuidedGames) {
        _look.ViewportAdapter->Refresh();
        _look.TooltipSource->ShowTooltip(TooltipDuration);
    }
    // A count that changed while the meter was hidden appears at once, without its steps.
    RefreshState();
}

void SkerrowMeterView::OnDisable() {
    if (_look.TooltipSource) _look.TooltipSource->Hide();
}

void SkerrowMeterView::OnSkerrowMeterReward(const WonSkerrowMeterRewardSignal& signal) {
    // The entry is queued first, so that the sequence built next already includes it.
    _rewardQueue.push_back({signal.Reward, signal.MaxAmount});
    RefreshSequence();
}

void SkerrowMeterView::RefreshState() {
    ShowMeter(_skerrowMeterData->Reward.Type, _skerrowMeterData->MaxCount);
    SetCurrentAmount(_skerrowMeterData->Count);
}

void SkerrowMeterView::RefreshSequence() {
    // The cards fly beside the sequence and not as a part of it, so the counting does not wait for
    // them.
    for (CardRepresentationView* card : _boardBalloonView->ExtractCurrentCards()) {
        card->Fly(_look.CardRepresentationTarget->Position(), Guard([this] { Flash(); }));
    }

    Engine::Sequence sequence;
    // With 3 shown, one queued reward from a meter of 5 and a count of 2 in the data, the steps
    // are 4 and 5, then the reward, then 1 and 2 on the next meter.
    int from = _currentAmount;
    for (const RewardQueueEntry& entry : _rewardQueue) {
        AddGainAnimationToSequence(sequence, from, entry.MaxCount);
        // The reward and the change of meter are separate steps, so the full meter stays in view
        // while its reward is shown.
        sequence.Append(DelayedCall(RewardDelay, [this] { GainNextReward(); }))
            .Append(DelayedCall(RewardSetDelay, [this] { StartNextMeter(); }))
            .AppendInterval(PauseAfterReward);
        from = 0;
    }
    AddGainAnimationToSequence(sequence, from, _skerrowMeterData->Count);
    _sequence = sequence.AppendCallback([this] { RefreshState(); }).Start(*this);
}

void SkerrowMeterView::AddGainAnimationToSequence(Engine::Sequence& sequence, int from, int to) {
    // When `from` has already reached `to`, no step is added, and a count that fell is put right
    // by the refresh at the end of the sequence.
    for (int amount = from; amount < to; ++amount) {
        sequence.Append(DelayedCall(InterParticleDelay, [this, amount] { Increment(amount + 1); }));
    }
}

void SkerrowMeterView::Increment(int amount) {
    Replay(*_look.ExplosionParticle);
    SetCurrentAmount(amount);
    _signalBus->Fire(SkerrowMeterAnimationEventSignal{SkerrowMeterAnimationEventType::Increment});
}

void SkerrowMeterView::GainNextReward() {
    // The entry is copied because the pop destroys it. The queue cannot be empty here as long as
    // each entry gets one such step.
    const RewardEntry reward = _rewardQueue.front().Reward;
    _rewardQueue.pop_front();

    _look.CardAnimator->SetTrigger(RewardGainAnimation);
    _look.FadingText->Show(
        _look.FadingTextStartTransform->Position(), FadingRewardTextDuration,
        Base::Format("+{0} {1}", reward.Amount, InTextSprites::GetInTextSprite(IconOf(reward.Type))));
    _signalBus->Fire(SkerrowMeterAnimationEventSignal{SkerrowMeterAnimationEventType::RewardGain});
}

void SkerrowMeterView::StartNextMeter() {
    // The paid reward has already left the queue, so its front is the meter that fills next. With
    // none left, the next meter is the one in the data.
    if (_rewardQueue.empty()) {
        RefreshState();
    } else {
        ShowMeter(_rewardQueue.front().Reward.Type, _rewardQueue.front().MaxCount);
    }
    // RefreshState has also set the data's count, which must go back to 0 so that the remaining
    // steps can count up to it.
    SetCurrentAmount(0);
}

void SkerrowMeterView::ShowMeter(RewardEntryType reward, int maxAmount) {
    const auto index = static_cast<std::size_t>(reward);
    // A type beyond the end of the list keeps the sprite that is already on the card.
    if (index < _look.RewardSprites.size()) _look.RewardSpriteRenderer->SetSprite(_look.RewardSprites[index]);
    // This does not redraw the text, so a caller has to follow it with SetCurrentAmount, which
    // writes both numbers.
    _currentMaxAmount = maxAmount;
}

void SkerrowMeterView::SetCurrentAmount(int amount) {
    // The counts come from the server, and a negative one means nothing to the player.
    _currentAmount = std::max(amount, 0);
    using SkerrowViewUtils::MostInMeter;
    _look.AmountText->SetText(Base::Format("{0}/{1}", SkerrowViewUtils::ShownCount(_currentAmount, MostInMeter),
                                           SkerrowViewUtils::ShownCount(_currentMaxAmount, MostInMeter)));
}

void SkerrowMeterView::Flash() {
    const auto shine = [this](float strength) {
        _look.CardRenderer->Material(FlashMaterialIndex).Tint = Engine::Color::White * strength;
    };
    // The full tint is set at once and then fades to nothing in half a second. A card that lands
    // during the fade brings it back to full.
    shine(FlashColorAddition);
    _blinkTween = Engine::Tweens::Number(FlashColorAddition, 0, FlashDuration, shine).Start(*this);
}

}  // namespace Skerrow::Game::Views::SkerrowMeter
