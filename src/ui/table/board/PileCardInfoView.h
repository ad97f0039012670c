#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Boards {

/// The number over the pile; it waits for the cards to land, so that a burst of them shows only its final count.
class PileCardInfoView : public Engine::Component {
public:
    explicit PileCardInfoView(Engine::Handle<Engine::Text> amountText) : _amountText(amountText) {}
    void Initialize(BoardView& boardView, SkerrowBoard& board);

    void Refresh();
    void OnGameOver();

    /// Takes effect at the next refresh.
    bool Disabled = false;

private:
    void Show(int count);

    Engine::Handle<Engine::Text> _amountText;
    Engine::Handle<BoardView> _boardView;
    SkerrowBoard* _board = nullptr;
    std::optional<int> _lastShownPileAmount;
    Engine::OwnedTween _refreshTween;
};

}  // namespace Skerrow::Game::Views::Boards
