#pragma once

#include <optional>
#include <vector>

#include "game/model/Forward.h"
#include "game/model/cards/Rank.h"

namespace Skerrow::Game::Controllers::Tutorial {

/// Stands in for the server in the tutorial's game: it counts the turns, and makes the moves that the script allows.
class TutorialReferee {
public:
    /// The outcome of a call; the cards are wire values.
    struct SkerrowInfo {
        bool IsClaimCorrect = false;
        std::vector<int> PileCards;
        std::vector<int> DisclosedCards;
        IPlayer& Winner;
    };

    TutorialReferee(TutorialData& tutorialData, ISkerrowGame& game, SkerrowBoard& board, MyPlayer& player,
                    Opponent& opponent);

    /// Deals `hand` to the player, and as many cards to the opponent.
    void Deal(CardList& cards, const std::vector<int>& hand);

    /// A put-down is always made, and a call only if it has been prepared. A pass is noted and no more.
    void OnMoveRequest(const IMoveRequest& request);
    void PrepareCall(SkerrowInfo outcome) { _nextSkerrowInfo.emplace(std::move(outcome)); }

    /// Without a rank it goes on with the running claim.
    void OpponentThrowCard(int amount, Rank rank = Rank::None);
    void OpponentPass();

    // The player's pass in two halves, so that the draw can be seen before the pile is swept away.
    void DrawAce();
    void FinishPass();

    /// Puts the pile under the deck.
    void ClearPile();

    /// The player has asked to pass since this was last cleared.
    bool PassAttempted = false;

private:
    void PerformPreMoveOperations();
    void MakePreparedCall(const IMoveRequest& request);

    TutorialData& _tutorialData;
    ISkerrowGame& _game;
    SkerrowBoard& _board;
    MyPlayer& _player;
    Opponent& _opponent;
    std::optional<SkerrowInfo> _nextSkerrowInfo;
};

}  // namespace Skerrow::Game::Controllers::Tutorial
