#pragma once

#include <functional>
#include <vector>

#include "game/model/cards/Rank.h"
#include "game/model/signals/TableSignals.h"
#include "ui/table/cards/CardViewsData.h"
#include "ui/table/tutorial/TutorialOverlay.h"
#include "ui/table/tutorial/TutorialTable.h"

namespace Skerrow::Game::Controllers::Tutorial {

/// The routines that lead the player through one move and allow no other. Each ends when the move is made.
class TutorialPrompts {
public:
    struct CardOptions {
        /// Ends as soon as the cards are selected.
        bool SkipSendPrompt = false;
        /// Keeps the table's balloon out of the dimming.
        bool ExcludeBalloon = false;
    };

    struct AnnouncerOptions {
        /// The host keeps quiet.
        bool SkipQuenbyPrompts = false;
        /// The claim to teach is any rank but the given one.
        bool Skerrow = false;
    };

    TutorialPrompts(TutorialOverlay& overlay, TutorialTable& table, TutorialData& tutorialData, MyPlayer& player);

    /// Takes back any selection that was not asked for.
    void OnSelectionChange(const CardViewSelectionChangedSignal& signal);

    Engine::Routine AskForCards(CardViewList cardViews, CardOptions options);
    /// A put-down that opens a round with one of these claims.
    Engine::Routine AskForCardsAndRank(CardViewList cards, std::vector<Rank> allowedRanks);
    /// The first put-down, which shows how the chosen rank becomes the claim in the balloon.
    Engine::Routine TeachAnnouncer(CardViewList cards, Rank rank, AnnouncerOptions options);

private:
    Engine::Routine WaitForSendButton();
    /// Has the selected cards put down as the rank that is chosen.
    Engine::Routine SendClaim();
    void AllowRankButtons(std::function<bool(Rank)> predicate);
    void LeaveOnlyTappable(const CardViewList& cardViews);
    Engine::Vector3 RankButtonPosition(Rank rank) const;
    void FlyRankIntoBalloon(Rank rank);

    TutorialOverlay& _overlay;
    TutorialTable& _table;
    TutorialData& _tutorialData;
    MyPlayer& _player;
    CardViewList _allowedSelections;
    bool _updateBalloonOnSelection = false;
};

}  // namespace Skerrow::Game::Controllers::Tutorial
