#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::UI::General {

/// A row of card pictures that hop one after the other, for ever.
class CardJumpAnimation : public Engine::Component {
public:
    static constexpr float JumpHeight = 20;
    static constexpr float InterJumpDelay = 0.1f;
    static constexpr float JumpDuration = 0.15f;
    static constexpr float FallDuration = 0.15f;
    static constexpr float LoopWaitDuration = 1;

    /// All of them land at the height of the first.
    explicit CardJumpAnimation(std::vector<Engine::Handle<Engine::RectTransform>> cards);

    /// The same hops for cards that another view starts and stops; they end with the owner.
    static void StartJumping(const std::vector<Engine::Handle<Engine::RectTransform>>& cards, float defaultCardY,
                             const Base::Owner& owner);

private:
    void OnStart() override;

    std::vector<Engine::Handle<Engine::RectTransform>> _cards;
};

}  // namespace Skerrow::Game::Views::UI::General
