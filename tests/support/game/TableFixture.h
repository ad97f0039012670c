#pragma once

#include "engine/di/SignalBus.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/players/Opponent.h"
#include "localserver/rules/Deal.h"
#include "support/game/GameFixture.h"
#include "ui/table/cards/CardView.h"

namespace Testing {

/// An online game that the test plays by hand, against a bot that makes only the moves it is given.
/// Cards are wire values: 305 is a five of the third suit.
class TableFixture : public GameFixture {
public:
    using Cards = LocalServer::Cards;
    using Move = LocalServer::Move;
    enum class Opener { Me, Bot };

    /// Read when the player sits down.
    Cards MyHand{101, 102, 202, 103, 203, 303, 105, 205, 107, 108};
    Cards BotHand{201, 301, 104, 204, 304, 404, 106, 206, 207, 208};
    /// Before this one; the table gives hints until three are played.
    int GamesPlayed = 10;

    /// From the launch to the moment at which the table's scene has loaded, behind the loading screen.
    void SitDown(Opener opener);
    /// The same, and on until the cards are dealt and at rest.
    void Deal(Opener opener);

    Skerrow::Game::ISkerrowGame& Game() { return Resolve<Skerrow::Game::ISkerrowGame>(); }
    Skerrow::Game::SkerrowBoard& Board() { return Resolve<Skerrow::Game::SkerrowBoard>(); }
    Skerrow::Game::MyPlayer& Me() { return Resolve<Skerrow::Game::MyPlayer>(); }
    Skerrow::Game::Opponent& Bot() { return Resolve<Skerrow::Game::Opponent>(); }

    /// Both throw for a card that is not in the player's hand. The point is on its number, which is never covered.
    Skerrow::Game::CardView& ViewOf(LocalServer::Card card);
    Engine::Vector2 PointOf(LocalServer::Card card);
    Cards Selected();
    /// Gives the player other cards than the deal did, from the deck and the opponent's hand, as only a long game
    /// would; the server plays no part.
    void HoldOnly(const Cards& held);

    void TapCard(LocalServer::Card card) { TapAt(PointOf(card)); }
    void TapDeck() { TapTopOf(Board().Deck); }
    void TapPile() { TapTopOf(Board().Pile); }

    // Each of these plays on until the table has been told of the move.
    /// The rank is chosen only if the throw opens a round.
    void Throw(const Cards& cards, int rank = 0);
    void Pass();
    void Call();
    void BotPlays(Move move);

    /// No throw lies open and no card is in the air.
    bool IsAtRest();
    void Settle();

    /// Empty while it is hidden.
    std::string Label(const std::string& path);
    std::string Counter(const std::string& name) { return Label(name + "/Amount"); }
    int CardsAt(Skerrow::Game::CardLocation location);
    /// Cards and counters, once they are at rest.
    void ExpectTheTableAsTheServerHasIt();

private:
    void TapTopOf(const Skerrow::Game::CardBatch<Skerrow::Game::SkerrowCard>& stack);
    void AwaitMove(const std::function<void()>& make);
};

}  // namespace Testing
