#pragma once

#include "engine/scene/Component.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Boards {

/// The number over the deck; it rides on the top card.
class DeckInfoView : public Engine::Component {
public:
    /// The label hangs on a billboard among the children, which moves to `pivotPos` once the deal is over.
    DeckInfoView(Engine::Handle<Engine::Text> amountText, Engine::Vector3 pivotPos);
    void Initialize(ReconnectData& reconnectData, SkerrowBoard& board, BoardView& boardView);

    void Refresh();
    /// Shows this number until the deck next changes.
    void Refresh(int count);

    /// One more card of the deal has reached a hand.
    void DecreaseInitial();
    /// A resumed game has no deal left, even if one was under way.
    void OnReconnect();

    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled);

private:
    Engine::Handle<Engine::Text> _amountText;
    Engine::Transform& _pivot;
    Engine::Vector3 _pivotPos;
    SkerrowBoard* _board = nullptr;
    Engine::Handle<Engine::Transform> _deckTransform;

    bool _disabled = false;
    /// The model deals at once; these cards have left its deck, but still lie on the one that is seen.
    int _playersCardTotal = 0;
};

}  // namespace Skerrow::Game::Views::Boards
