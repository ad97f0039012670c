/*
 * Keeps the fan in step with the player's hand and turns touches into move requests. Added cards
 * join the stack of their rank, and the map of stacks gives the fan its order. Which cards are
 * selected is stored in the card views themselves and read back when the cards are dropped.
 * Initialize must come before everything else, as the pointers are null until then.
 */
#include "ui/table/hand/MyPlayerView.h"

#include <algorithm>
#include <memory>

#include "engine/di/SignalBus.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowCard.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/flow/MoveRequests.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/user/MyUserData.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Views::Players {

void MyPlayerView::Initialize(MyPlayer& player, CardViewsData& cardViewsData, Engine::SignalBus& signalBus,
                              ISkerrowGame& game, MyUserData& userData) {
    _player = &player;
    _cardViewsData = &cardViewsData;
    _signalBus = &signalBus;
    _game = &game;
    _userData = &userData;
    // The arc is set before the handlers are attached, so the cards they add are laid out on it.
    RefreshRadialPlacer();

    Follow(player.Cards.OnCardAdd, [this](auto&, const CardPtr& card, int) { OnCardAdd(card); });
    Follow(player.Cards.OnCardRemove, [this](auto&, const CardPtr& card) { OnCardRemove(card); });
    Follow(player.OnTurn, [this](GameState state, int) { OnTurn(state); });
    Follow(player.OnTurnEnd, [this] { OnTurnEnd(); });
}

IPlayer& MyPlayerView::Player() const {
    return *_player;
}

CardBatch<SkerrowCard>& MyPlayerView::Cards() const {
    return _player->Cards;
}

void MyPlayerView::RefreshRadialPlacer() {
    // This replaces the whole placer, including an angle or position that the width adapter has
    // changed since.
    RadialPlacer() = _shape.PlacerAt(Transform());
    RadiallyPlacedList.Refresh();
}

CardViewList MyPlayerView::CardViews() const {
    return _cardViewsData->GetCardViews(Cards().Items());
}

void MyPlayerView::FillCardViews(CardViewList& views) const {
    _cardViewsData->FillCardViews(Cards().Items(), views);
}

CardList MyPlayerView::GetSelectedCards() const {
    CardList selected;
    for (const CardView* view : FanViews()) {
        if (view->Selected()) selected.push_back(view->Card());
    }
    return selected;
}

void MyPlayerView::OnCardClick(const CardViewClickedSignal& signal) {
    CardInteraction(signal.CardView);
}

void MyPlayerView::OnCardSelectionDrag(const CardViewSelectionDragSignal& signal) {
    // A card on the deck or the pile makes its move here; the selection step below takes only
    // cards in the hand.
    CardInteraction(signal.CardView);
    CardSelectionInteraction(signal.CardView, signal.IsSelect);
}

void MyPlayerView::OnCardDragStart(const CardViewDragStartSignal& signal) {
    // The dragged card is selected first, so that it is among the cards that a drop collects.
    OnCardSelectionDrag({signal.CardView, true});
}

void MyPlayerView::SelectedCardsDropped(const CardsDragDroppedSignal& signal) {
    const CardList cards = GetSelectedCards();
    if (cards.empty()) return;

    const int moveId = _game->TurnId();
    const MoveRequestPtr request =
        signal.SelectedRank == Rank::None
            ? std::make_shared<PutDownCardsMoveRequest>(moveId, *_player, cards)
            : std::make_shared<StartRoundMoveRequest>(moveId, *_player, cards, signal.SelectedRank);
    // When the player does not accept the request, a new layout sends the dropped cards back to
    // their slots.
    if (!_player->EndTurn(request)) RadiallyPlacedList.Refresh();
}

void MyPlayerView::HighlightTargetedCards(const HighlightCardSignal& signal) {
    for (CardView* view : FanViews()) {
        if (view->Card()->Rank == signal.HighlightedRank) view->PlaySelectedColorAnimation();
    }
}

void MyPlayerView::HighlightAllCards() {
    for (CardView* view : FanViews()) view->PlaySelectedColorAnimation();
}

void MyPlayerView::PlayHighlightOrJumpAnimation() {
    // The limit is inclusive: a count equal to GuidedGames still brings the highlight.
    if (GetSelectedCards().empty() && _userData->GamesPlayed.Value() <= GuidedGames) {
        _signalBus->Fire<HighlightAllCardSignal>();
    }
}

void MyPlayerView::StopCardHighlights() {
    for (CardView* view : FanViews()) view->StopHighlight();
    _signalBus->Fire<StopHandAnimationSignal>();
}

void MyPlayerView::OnCardAdd(const CardPtr& card) {
    CardView* view = _cardViewsData->TryGetView(card);
    if (!view) return;

    const auto [group, isNew] = _groups.try_emplace(card->Rank);
    // The stack's place in the map is its index in the fan: a rank that sorts between two present
    // ones goes in at 1. The list keeps a pointer to the stack, which stays valid because map
    // nodes do not move.
    if (isNew) RadiallyPlacedList.Insert(static_cast<int>(std::distance(_groups.begin(), group)), &group->second);
    group->second.Add(*view);
}

void MyPlayerView::OnCardRemove(const CardPtr& card) {
    CardView* view = _cardViewsData->TryGetView(card);
    const auto group = view ? GroupOf(*view) : _groups.end();
    if (group == _groups.end()) return;

    group->second.Remove(*view);
    // Highlight and selection belong to the view and would otherwise stay with it after the card
    // has left the hand.
    view->StopHighlight();
    view->SetSelected(false);
    if (group->second.CardViews().empty()) {
        // The list must let go of the stack before the map destroys it.
        RadiallyPlacedList.Remove(&group->second);
        _groups.erase(group);
    }
}

void MyPlayerView::OnTurn(GameState state) {
    // At the start of a round no rank has been claimed yet, so None is passed.
    _isLastMove = _player->IsLastMove(state == GameState::RoundStart ? Rank::None : _game->CurrentCardRank());
    if (!_isLastMove) return;
    // Selects the cards directly, past the limit and the lock that apply to touches.
    for (CardView* view : FanViews()) view->SetSelected(true);
}

void MyPlayerView::OnTurnEnd() {
    _isLastMove = false;
    StopCardHighlights();
}

void MyPlayerView::CardInteraction(const CardView& view) {
    // The deck means a pass and the pile a Skerrow call, both tied to the current turn id; a card
    // in the hand makes no move.
    switch (view.Location()) {
        case CardLocation::Deck: _player->EndTurn(std::make_shared<PassMoveRequest>(_game->TurnId(), *_player)); break;
        case CardLocation::Pile:
            _player->EndTurn(std::make_shared<SkerrowMoveRequest>(_game->TurnId(), *_player));
            break;
        case CardLocation::PlayerHand: _signalBus->Fire<PlayAnnouncerJumpAnimationSignal>(); break;
        default: break;
    }
}

void MyPlayerView::CardSelectionInteraction(CardView& view, bool select) {
    // On the last move the selection made by OnTurn is locked, unless the tutorial lifts that.
    if (CardSelectionInteractionDisabled || (_isLastMove && !BypassLastTurnSelectionLimitation)) return;
    if (view.Location() != CardLocation::PlayerHand || GroupOf(view) == _groups.end()) return;

    // Only a card that is not yet selected can exceed the limit. It then stays unselected, though
    // the highlights still stop.
    if (select && !view.Selected() && std::ssize(GetSelectedCards()) >= GameRules::MaxThrowableCardAmount) {
        _signalBus->Fire<CardMaxSelectionAttemptSignal>();
        select = false;
    }
    StopCardHighlights();
    view.SetSelected(select);
}

MyPlayerView::Groups::iterator MyPlayerView::GroupOf(const CardView& view) {
    // Searches by view, not by rank, and gives the end iterator for a card outside the fan.
    return std::ranges::find_if(_groups, [&](const auto& group) { return group.second.Contains(view); });
}

CardViewList MyPlayerView::FanViews() const {
    CardViewList views;
    for (const auto& [rank, group] : _groups) {
        views.insert(views.end(), group.CardViews().begin(), group.CardViews().end());
    }
    return views;
}

}  // namespace Skerrow::Game::Views::Players
