#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::UI::Players {

/// The number of the opponent's cards; it rides on the last of them.
class OpponentCardInfoView : public Engine::Component {
public:
    static constexpr float RepositionDuration = 0.5f;

    explicit OpponentCardInfoView(Engine::Handle<Engine::Text> amountText) : _amountText(amountText) {}
    /// It must come after the fan in the hierarchy, so that the fan hears of each card first.
    void Initialize(Opponent& opponent, OpponentView& opponentView);

    void Refresh();

private:
    Engine::Handle<Engine::Text> _amountText;
    Engine::Handle<OpponentView> _opponentView;
    Engine::OwnedTween _movementTween;
};

}  // namespace Skerrow::Game::Views::UI::Players
