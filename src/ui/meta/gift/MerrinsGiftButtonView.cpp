/*
 * Shows the time left until the gift and animates the cards on its button. A change in readiness
 * starts the jumping or puts the cards to rest; a press drops them, and a release raises them and
 * then resumes the jumping if the gift is ready. All these tweens belong to one owner, which is
 * cut before new ones start, so two never pull at the same card.
 */
#include "ui/meta/gift/MerrinsGiftButtonView.h"

#include "base/Random.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/model/signals/RewardSignals.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/widgets/TimeTexts.h"
#include "ui/toolkit/effects/CardJumpAnimation.h"
#include "ui/toolkit/layout/CanvasUtilities.h"

namespace Skerrow::Game::Views {
namespace {

Engine::Tween MoveCard(Engine::RectTransform& card, float y, float seconds) {
    return Engine::Tweens::MoveAnchored(card, Engine::Axis::Y, y, seconds);
}

}  // namespace

// Needs at least one card. The height is read from the member, since the parameter has been moved
// from by then; _cards must therefore stay declared before _defaultCardY.
MerrinsGiftButtonView::MerrinsGiftButtonView(Engine::Handle<Engine::Text> remainingTimeText,
                                             std::vector<Engine::Handle<Engine::RectTransform>> cards)
    : _button(Object().GetComponent<Engine::Button>()),
      _remainingTimeText(remainingTimeText),
      _cards(std::move(cards)),
      _defaultCardY(_cards.front()->AnchoredPosition().Y) {}

void MerrinsGiftButtonView::Initialize(MyUserData& myUserData, Engine::SignalBus& signalBus) {
    _myUserData = &myUserData;
    Follow(_button.OnDown, [this] { OnPressed(); });
    Follow(_button.OnUp, [this] { OnNormal(); });
    Follow(_button.OnClick, [&signalBus] { signalBus.Fire<MerrinsGiftInitiateSignal>(); });
}

void MerrinsGiftButtonView::OnUpdate() {
    const auto& gift = _myUserData->MerrinsGift;
    const bool isReady = gift.IsReady();
    _remainingTimeText->SetText(isReady ? std::string(ReadyText)
                                        : TimeTexts::WithHours(gift.RemainingTimeUntilReady()));

    // Goes on only in the update in which readiness changes. As _wasReady starts false, a gift
    // that is ready at the first update starts the jumping.
    if (std::exchange(_wasReady, isReady) == isReady) return;
    if (isReady) {
        LoopIfAvailable();
    } else {
        RestCards();
    }
}

void MerrinsGiftButtonView::LoopIfAvailable() {
    // A held button keeps its cards down; the end of the rise in OnNormal calls this again.
    if (_button.IsPressed() || !_myUserData->MerrinsGift.IsReady()) return;
    RestCards();
    CardJumpAnimation::StartJumping(_cards, _defaultCardY, _cardTweens);
}

void MerrinsGiftButtonView::RestCards() {
    // Cut first, or a running tween would move the cards away from the height set here.
    _cardTweens.CutTies();
    for (const auto& card : _cards) Helpers::RectTransformUtils::SetAnchorPosY(*card, _defaultCardY);
}

void MerrinsGiftButtonView::OnPressed() {
    _cardTweens.CutTies();
    for (const auto& card : _cards) {
        // A card resting at 40 drops to 30. The random delays keep the cards from falling as one,
        // and the last lands within 0.6 seconds.
        MoveCard(*card, _defaultCardY - DropAmount, DropDuration)
            .SetEase(Engine::Ease::OutBounce)
            .SetDelay(Base::Random::Range(0.0f, MaxDropDelay))
            .Start(_cardTweens);
    }
}

void MerrinsGiftButtonView::OnNormal() {
    _cardTweens.CutTies();
    // Inserted at 0, all cards rise together, and the single sequence completes once for all of
    // them.
    Engine::Sequence rise;
    for (const auto& card : _cards) {
        rise.Insert(0, MoveCard(*card, _defaultCardY, RiseDuration).SetEase(Engine::Ease::OutElastic));
    }
    std::move(rise).OnComplete([this] { LoopIfAvailable(); }).Start(_cardTweens);
}

}  // namespace Skerrow::Game::Views
