#pragma once

#include "base/Owner.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/signals/ConnectionSignals.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Controllers {

/// A full deck, each card of which has been given its view.
CardList GenerateCards(Engine::SignalBus& signalBus);

/// Starts or resumes the online game of this scene, and leads back to the main screen when it is over.
class GameController : private Base::Owner {
public:
    static constexpr float GameEndReturnDuration = 2;

    GameController(ISkerrowGame& game, MyPlayer& player, Opponent& opponent, SceneData& sceneData,
                   ReconnectData& reconnectData, const CardData& cardData, const TurnData& turnData,
                   const MyUserData& userData, const OpponentData& opponentData, Engine::SignalBus& signalBus);

    void Initialize();
    void Dispose() { _tween.Kill(); }

    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);
    void OnGameOver();

private:
    /// Made on first use; a resumed game goes on with the same cards and views.
    CardList& Cards();
    void Reconnect();

    ISkerrowGame& _game;
    MyPlayer& _player;
    Opponent& _opponent;
    SceneData& _sceneData;
    ReconnectData& _reconnectData;
    const CardData& _cardData;
    const TurnData& _turnData;
    const MyUserData& _userData;
    const OpponentData& _opponentData;
    Engine::SignalBus& _signalBus;

    CardList _cards;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Controllers
