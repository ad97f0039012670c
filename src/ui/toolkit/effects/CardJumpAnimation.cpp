#include "ui/toolkit/effects/CardJumpAnimation.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace Skerrow::Game::Views::UI::General {

namespace Tweens = Engine::Tweens;

CardJumpAnimation::CardJumpAnimation(std::vector<Engine::Handle<Engine::RectTransform>> cards)
    : _cards(std::move(cards)) {}

void CardJumpAnimation::OnStart() {
    if (_cards.empty()) return;

    const float defaultCardY = _cards.front()->AnchoredPosition().Y;
    float delay = 0;
    for (const auto& card : _cards) {
        Engine::Sequence()
            .AppendInterval(delay)
            .Append(Tweens::MoveAnchored(*card, Engine::Axis::Y, defaultCardY + JumpHeight, JumpDuration))
            .Append(Tweens::MoveAnchored(*card, Engine::Axis::Y, defaultCardY, FallDuration))
            .AppendInterval(LoopWaitDuration - delay)
            .LoopForever()
            .Start(*this);
        delay += InterJumpDelay;
    }
}

}  // namespace Skerrow::Game::Views::UI::General
