/*
 * Gives each card its own endless tween. A growing delay sets the cards apart, and equal loop
 * lengths keep them so.
 */
#include "ui/toolkit/effects/CardJumpAnimation.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace Skerrow::Game::Views::UI::General {

namespace Tweens = Engine::Tweens;

CardJumpAnimation::CardJumpAnimation(std::vector<Engine::Handle<Engine::RectTransform>> cards)
    : _cards(std::move(cards)) {}

void CardJumpAnimation::OnStart() {
    // The guard matters, since `front()` on an empty vector is undefined.
    if (!_cards.empty()) StartJumping(_cards, _cards.front()->AnchoredPosition().Y, *this);
}

void CardJumpAnimation::StartJumping(const std::vector<Engine::Handle<Engine::RectTransform>>& cards,
                                     float defaultCardY, const Base::Owner& owner) {
    float delay = 0;
    for (const auto& card : cards) {
        // The closing wait takes back the delay, so each loop lasts 1.3 seconds: the third card
        // waits 0.2, hops for 0.3 and waits 0.8. This needs delays no longer than
        // `LoopWaitDuration`.
        Engine::Sequence()
            .AppendInterval(delay)
            .Append(Tweens::MoveAnchored(*card, Engine::Axis::Y, defaultCardY + JumpHeight, JumpDuration))
            .Append(Tweens::MoveAnchored(*card, Engine::Axis::Y, defaultCardY, FallDuration))
            .AppendInterval(LoopWaitDuration - delay)
            .LoopForever()
            .Start(owner);
        delay += InterJumpDelay;
    }
}

}  // namespace Skerrow::Game::Views::UI::General
