#pragma once

#include <utility>

#include "game/model/cards/Rank.h"

namespace Skerrow::Game::Models {

/// What a player asks to do; made with std::make_shared and handed to IPlayer::EndTurn.
struct IMoveRequest {
    IMoveRequest(int moveId, IPlayer& player) : MoveId(moveId), Player(player) {}
    virtual ~IMoveRequest() = default;

    /// This request as a T, or null when it is of another kind.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    /// The id of the turn that the request answers.
    int MoveId;
    IPlayer& Player;
};

/// Calls the last claim.
struct SkerrowMoveRequest : IMoveRequest {
    using IMoveRequest::IMoveRequest;
};

struct PassMoveRequest : IMoveRequest {
    using IMoveRequest::IMoveRequest;
};

/// Puts down more cards under the running claim.
struct PutDownCardsMoveRequest : IMoveRequest {
    PutDownCardsMoveRequest(int moveId, IPlayer& player, CardList cards)
        : IMoveRequest(moveId, player), Cards(std::move(cards)) {}

    CardList Cards;
};

/// A put-down that opens a round with a claim.
struct StartRoundMoveRequest : PutDownCardsMoveRequest {
    StartRoundMoveRequest(int moveId, IPlayer& player, CardList cards, Rank cardRank)
        : PutDownCardsMoveRequest(moveId, player, std::move(cards)), CardRank(cardRank) {}

    Rank CardRank;
};

}  // namespace Skerrow::Game::Models
