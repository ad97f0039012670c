#pragma once

#include "game/model/app/TutorialData.h"
#include "game/model/flow/SkerrowGameBase.h"

namespace Skerrow::Game::Models {

/// The scripted game of the tutorial: its script sets the turns, judges the moves and ends the game.
class TutorialGame : public SkerrowGameBase {
public:
    TutorialGame(SkerrowBoard& board, TutorialData& tutorialData)
        : SkerrowGameBase(board), _tutorialData(tutorialData) {}

    int TurnId() const override { return _tutorialData.TurnId; }
    Rank CurrentCardRank() const override { return _tutorialData.CurrentCardRank; }

private:
    int CurrentPlayerId() const override { return _tutorialData.CurrentPlayerId; }
    bool IsLocallyValidMove(const IMoveRequest&) override { return true; }
    void CheckGameOver() override {}

    const TutorialData& _tutorialData;
};

}  // namespace Skerrow::Game::Models
