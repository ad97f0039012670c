/*
 * Runs the client's copy of a card game: it seats the players, deals or restores the table,
 * filters the players' requests and applies decided moves. A request that passes the local checks
 * goes out through OnPlayerMoveRequest, but no card moves until EndTurn has announced the decided
 * move and FinalizeTurn applies it. Applying a move ends in HandOverTurn, which sets the state,
 * notifies the players, checks for the end and starts the next turn. The current player and the
 * turn id come from a subclass, whose data must already describe the next turn by then.
 */
#include "game/model/flow/SkerrowGameBase.h"

#include <algorithm>

#include "base/Format.h"
#include "game/foundation/logging/Logger.h"
#include "game/foundation/utilities/CollectionUtils.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowBoard.h"
#include "game/model/players/IPlayer.h"

namespace Skerrow::Game::Models {

namespace {

constexpr std::size_t LocalPlayerIndex = 0;

CardList TakeRandomCards(CardList& cards, int amount) {
    // Taken cards leave the caller's list. An amount above the list's size takes them all, and
    // zero or less takes none.
    CardList taken;
    while (std::ssize(taken) < amount && !cards.empty()) taken.push_back(CollectionUtils::GetAndRemoveRandom(cards));
    return taken;
}

/// A 0 names no card, as for the cards of a called pile that the player does not take: such a card keeps what it has,
/// the stand-in that it was dealt as or the value that the player knows already.
void Reveal(CardList cards, const std::vector<int>& values) {
    // Pairs cards and values by position and ignores any surplus on either side. The list is a
    // copy but shares its card objects, so the new values show on the table.
    for (std::size_t i = 0; i < std::min(cards.size(), values.size()); ++i) {
        if (values[i] != 0) NetworkUtils::SetCard(*cards[i], values[i]);
    }
}

}  // namespace

IPlayer* SkerrowGameBase::CurrentPlayer() const {
    const int index = CurrentPlayerId();
    return index >= 0 && index < std::ssize(_players) ? _players[index] : nullptr;
}

void SkerrowGameBase::InitializeGame(CardList& cards, PlayerList players, const std::vector<int>& drawnCardsRaw,
                                     const std::vector<int>& cardAmounts) {
    // In this state IsLocallyValidMove refuses requests, which holds until CardDrawCompleted opens
    // the first round.
    _state = GameState::None;
    AttachPlayers(std::move(players));
    Shuffle(cards);
    OnInitialCardsDraw.Raise(Deal(drawnCardsRaw, cardAmounts));
}

void SkerrowGameBase::CardDrawCompleted() {
    _state = GameState::RoundStart;
    OnGameInitialized.Raise();
    StartTurn();
}

void SkerrowGameBase::LoadGame(const GameLoadParams& loadParams) {
    AttachPlayers(loadParams.Players);

    // A copy, since each take below removes cards from the list and so keeps any card from being
    // placed twice.
    CardList unplaced = loadParams.Cards;
    _board.Deck.AddRange(TakeRandomCards(unplaced, loadParams.StockPileSize));
    _board.Pile.AddRange(TakeRandomCards(unplaced, loadParams.DiscardPileSize));
    RestoreHands(loadParams, unplaced);
    // Keeps the iterators below inside the pile: with 3 pile cards and a thrown amount of 5, all 3
    // count as thrown.
    const int thrown = std::clamp(loadParams.ThrownCardAmount, 0, _board.Pile.Count());
    _board.LastPlayedCards.assign(_board.Pile.end() - thrown, _board.Pile.end());
    _board.Waste.AddRange(std::move(unplaced));

    _state = loadParams.DiscardPileSize > 0 ? GameState::MidRound : GameState::RoundStart;
    StartTurn();
}

void SkerrowGameBase::AttachPlayers(PlayerList players) {
    _playerSubscriptions.clear();
    _lastPutDownAttempt.clear();
    _players = std::move(players);
    for (IPlayer* player : _players) {
        _playerSubscriptions.push_back(player->OnPlayerTurnPlayed.Subscribe(
            [this](const MoveRequestPtr& request, bool& accepted) { accepted = OnPlayerTurnPlayed(request); }));
        player->ClearCards();
    }
    _board.Clear();
}

void SkerrowGameBase::Shuffle(CardList& cards) {
    // Taking random cards until none are left is the shuffle. It empties the caller's list, which
    // is then refilled in deck order.
    _board.Deck.AddRange(TakeRandomCards(cards, static_cast<int>(cards.size())));
    cards = _board.Deck.Items();
}

std::vector<CardList> SkerrowGameBase::Deal(const std::vector<int>& drawnCardsRaw,
                                            const std::vector<int>& cardAmounts) {
    std::vector<CardList> hands(_players.size());
    // Deals in turns from the end of the deck: with amounts {3, 2}, rounds 0 and 1 give both
    // players a card and round 2 only the first. An amount above InitialHandCount is cut to it.
    for (int round = 0; round < GameRules::InitialHandCount; ++round) {
        for (std::size_t i = 0; i < std::min(hands.size(), cardAmounts.size()); ++i) {
            const CardPtr card = _board.Deck.Last();
            if (!card || round >= cardAmounts[i]) continue;
            // The local player gets one card a round, so the round number is also the index of its
            // wire value.
            if (i == LocalPlayerIndex && round < std::ssize(drawnCardsRaw)) {
                NetworkUtils::SetCard(*card, drawnCardsRaw[round]);
            }
            _board.Deck.Remove(card);
            hands[i].push_back(card);
        }
    }
    return hands;
}

void SkerrowGameBase::RestoreHands(const GameLoadParams& loadParams, CardList& unplaced) {
    for (std::size_t i = 0; i < std::min(_players.size(), loadParams.PlayerCardAmounts.size()); ++i) {
        const CardList hand = TakeRandomCards(unplaced, loadParams.PlayerCardAmounts[i]);
        if (i == LocalPlayerIndex) Reveal(hand, loadParams.Hand);
        for (const CardPtr& card : hand) _players[i]->DrawCard(card);
    }
}

bool SkerrowGameBase::OnPlayerTurnPlayed(const MoveRequestPtr& request) {
    if (!IsLocallyValidMove(*request)) return false;
    // Kept so that EndTurn can add these card objects to the decided move, and stored before the
    // event in case the move is decided during it.
    if (const auto* putDown = request->As<PutDownCardsMoveRequest>()) _lastPutDownAttempt = putDown->Cards;
    OnPlayerMoveRequest.Raise(request);
    return true;
}

bool SkerrowGameBase::IsLocallyValidMove(const IMoveRequest& request) {
    const auto* putDown = request.As<PutDownCardsMoveRequest>();
    if (putDown && !IsValidPutDown(*putDown)) return false;
    const bool isRunning = _state == GameState::RoundStart || _state == GameState::MidRound;
    return isRunning && &request.Player == CurrentPlayer();
}

bool SkerrowGameBase::IsValidPutDown(const PutDownCardsMoveRequest& request) {
    const auto* start = request.As<StartRoundMoveRequest>();
    // An opening put-down brings its own claim; a later one is measured against the running claim.
    const Rank claim = start ? start->CardRank : CurrentCardRank();
    const auto isClaimed = [claim](const CardPtr& card) { return card->Rank == claim; };
    const IPlayer* player = CurrentPlayer();

    // This is the one refusal that the player is told about, so no other test may come before it.
    const bool isWholeHand = player && std::ssize(request.Cards) == player->CardAmount();
    // Under a claim of sevens, a last hand of two sevens passes, while a seven and a three is
    // refused.
    if (isWholeHand && !std::ranges::all_of(request.Cards, isClaimed)) {
        OnInvalidMove.Raise(InvalidMoveReason::LastMoveIsSkerrow);
        return false;
    }
    // At RoundStart a plain put-down has no claim to follow, so only a StartRoundMoveRequest can
    // pass.
    const bool hasClaim = start || _state != GameState::RoundStart;
    return hasClaim && std::ssize(request.Cards) <= GameRules::MaxThrowableCardAmount;
}

void SkerrowGameBase::EndTurn(const SkerrowMove& move) {
    // Values are written before the events, so that handlers find the disclosed cards already
    // revealed.
    Reveal(_board.LastPlayedCards, move.DisclosedCards);
    Reveal(_board.Pile.Items(), move.Cards);
    Logging::Logger::Info(Base::Format("Skerrow Move - DisclosedCards:{0} AllPileCards:{1}",
                                       Base::Join(",", move.DisclosedCards), Base::Join(",", move.Cards)));
    OnMove.Raise();
    OnSkerrowMove.Raise(move);
}

void SkerrowGameBase::EndTurn(const PassMove& move) {
    OnMove.Raise();
    OnPassMove.Raise(move);
}

void SkerrowGameBase::EndTurn(ThrowCardMove move) {
    // Nothing is added for the opponent; an empty list makes FinalizeTurn take cards by amount
    // instead.
    if (IsLocalPlayer(move.Player)) CollectionUtils::AddCollectionRange(move.Cards, _lastPutDownAttempt);
    OnMove.Raise();
    OnThrowCardMove.Raise(move);
}

void SkerrowGameBase::FinalizeTurn(const SkerrowMove& move) {
    if (_players.size() < 2) return;
    IPlayer& loser = *_players[IsLocalPlayer(move.Winner) ? 1 : 0];
    // A copy, so that both players get the same list even if a callback changes the pile.
    const CardList pile = _board.Pile.Items();
    for (IPlayer* player : _players) {
        if (move.IsClaimCorrect) {
            player->SkerrowCallSucceeded(loser, pile);
        } else {
            player->SkerrowCallFailed(loser, pile);
        }
    }
    _board.Pile.Clear();
    _board.LastPlayedCards.clear();
    HandOverTurn(move.Player, GameState::RoundStart);
}

void SkerrowGameBase::FinalizeTurn(const PassMove& move) {
    _board.LastPlayedCards.clear();
    const CardPtr drawn = _board.Deck.Last();
    if (drawn) {
        // No value is given for the opponent's draw: the card stays the stand-in that lay on the stock.
        if (move.DrawnCard != 0) NetworkUtils::SetCard(*drawn, move.DrawnCard);
        _board.Deck.Remove(drawn);
    }
    _board.Waste.AddRange(_board.Pile.Items());
    _board.Pile.Clear();
    // Comes after the piles are settled, so code that reacts to the draw sees the finished table.
    // With an empty stock nothing is drawn, yet the turn still passes.
    if (drawn) move.Player.DrawCard(drawn);
    HandOverTurn(move.Player, GameState::RoundStart);
}

void SkerrowGameBase::FinalizeTurn(const ThrowCardMove& move) {
    CardList cards = move.Cards;
    if (cards.empty()) {
        cards = move.Player.GetAndRemoveLastCards(move.CardAmount);
    } else {
        move.Player.RemoveCards(cards);
    }

    _board.LastPlayedCards.clear();
    for (const CardPtr& card : cards) {
        _board.LastPlayedCards.push_back(card);
        _board.Pile.Add(card);
    }

    for (IPlayer* player : _players) {
        if (player == &move.Player) continue;
        // HandOverTurn has not run yet, so the state is still the one before this move: RoundStart
        // means that this put-down opened the round.
        if (_state == GameState::RoundStart) {
            player->OpponentStartedRound(move.Player, cards, move.CardRank);
        } else {
            player->OpponentPutDownCard(move.Player, cards);
        }
    }
    HandOverTurn(move.Player, GameState::MidRound);
}

void SkerrowGameBase::HandOverTurn(IPlayer& mover, GameState nextState) {
    _state = nextState;
    mover.TurnEnded();
    for (IPlayer* player : _players) {
        if (player != &mover) player->OpponentTurnEnd(mover);
    }
    // StartTurn gives no turn once the state is Over, so the end must be checked first.
    CheckGameOver();
    StartTurn();
}

void SkerrowGameBase::StartTurn() {
    IPlayer* current = CurrentPlayer();
    if (_state == GameState::Over || !current) return;
    current->Turn(_state, TurnId());
    for (IPlayer* player : _players) {
        if (player != current) player->OpponentTurn();
    }
    OnTurn.Raise(*current, TurnId());
}

bool SkerrowGameBase::IsLocalPlayer(const IPlayer& player) const {
    return !_players.empty() && &player == _players[LocalPlayerIndex];
}

}  // namespace Skerrow::Game::Models
