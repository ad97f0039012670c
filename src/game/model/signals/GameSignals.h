#pragma once

#include <cstdint>
#include <vector>

#include "base/Enum.h"
#include "game/model/flow/GameState.h"
#include "game/model/flow/Moves.h"
#include "game/model/rewards/RewardEntry.h"

// The course of a card game, from matchmaking to its end.

namespace Skerrow::Game::Models::Signals {

NAMED_ENUM(GameResult, Draw, Win, Loss);

struct GameCreatedSignal {};

struct GameStartedSignal {
    std::int64_t GameId = 0;
};

struct GameCardsGeneratedSignal {
    CardList Cards;
};

/// One dealt hand for each player; the table has yet to give the cards to the players.
struct GameInitialCardsDrawSignal {
    std::vector<CardList> Cards;
};

struct GameInitializedSignal {};

struct GameTurnSignal {
    IPlayer& Player;
    int TurnId = 0;
};

/// A request that has passed the local check.
struct PlayerMoveRequestSignal {
    MoveRequestPtr MoveRequest;
};

/// A request that no hint has held back: this one goes to the server.
struct PlayerMoveRequestFilteredSignal {
    MoveRequestPtr MoveRequest;
};

struct GameInvalidMoveSignal {
    InvalidMoveReason Reason = InvalidMoveReason::None;
};

/// A move that is announced but not yet applied.
template <class T = void>
struct GameMoveSignal {
    static_assert(IMove<T>);
    T Move;
};

/// Fired for a move of any kind, before the signal of its own kind.
template <>
struct GameMoveSignal<void> {};

struct GameOverSignal {
    GameOverReason Reason = GameOverReason::None;
    GameResult Result = GameResult::Draw;
};

/// A running game has been resumed; the table reads the model anew.
struct ReconnectSignal {};

struct ThirdGameEndSignal {};

struct SkerrowMeterUpdateSignal {};

struct WonSkerrowMeterRewardSignal {
    RewardEntry Reward;
    /// The meter's size before the update.
    int MaxAmount = 0;
};

struct EmojiRequestSignal {
    int EmojiId = 0;
};

struct EmojiResponseSignal {
    std::int64_t SenderUid = 0;
    int EmojiId = 0;
};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

struct MatchmakingSignal {
    NESTED_NAMED_ENUM(Type, Enter, Leave);
    NESTED_NAMED_ENUM(State, Request, Success, Failure);

    Type SignalType = Type::Enter;
    State SignalState = State::Request;
};

struct ShowGoalToPlayersSignal {};

struct ForceEndGameSignal {};

}  // namespace Skerrow::Game::Views::Signals
