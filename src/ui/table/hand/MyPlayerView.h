#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/model/flow/GameState.h"
#include "game/model/signals/TableSignals.h"
#include "ui/table/hand/CardViewRadialGroup.h"
#include "ui/table/hand/IPlayerView.h"
#include "ui/toolkit/radial/RadiallyPlacedList.h"

namespace Skerrow::Game::Views::Players {

/// The player's fan, sorted by rank. Here a touch on any card becomes a selection or a move.
class MyPlayerView : public Engine::Component, public IPlayerView {
public:
    explicit MyPlayerView(const FanShape& shape) : _shape(shape) {}
    void Initialize(MyPlayer& player, CardViewsData& cardViewsData, Engine::SignalBus& signalBus, ISkerrowGame& game,
                    MyUserData& userData);

    IPlayer& Player() const override;
    CardBatch<SkerrowCard>& Cards() const override;
    RadialPlacement::RadialPlacer& RadialPlacer() override { return RadiallyPlacedList.RadialPlacer; }
    int RadialElementCount() const override { return RadiallyPlacedList.Count(); }
    void RefreshRadialPlacer();
    Engine::Plane CardsPlane() const { return RadialPlacerUtils::GetPlane(RadiallyPlacedList.RadialPlacer); }

    /// In the order in which the cards reached the hand.
    CardViewList CardViews() const;
    /// The same into a list that the caller keeps.
    void FillCardViews(CardViewList& views) const;
    /// In the order of the fan.
    CardList GetSelectedCards() const;

    void OnCardClick(const CardViewClickedSignal& signal);
    void OnCardSelectionDrag(const CardViewSelectionDragSignal& signal);
    void OnCardDragStart(const CardViewDragStartSignal& signal);
    void SelectedCardsDropped(const CardsDragDroppedSignal& signal);

    void HighlightTargetedCards(const HighlightCardSignal& signal);
    void HighlightAllCards();
    /// Shows a new player, who has pressed the button with nothing selected, where to begin.
    void PlayHighlightOrJumpAnimation();
    void StopCardHighlights();

    RadialPlacement::RadiallyPlacedList<> RadiallyPlacedList;

    // The tutorial's switches.
    bool CardSelectionInteractionDisabled = false;
    bool BypassLastTurnSelectionLimitation = false;

private:
    using Groups = std::map<Rank, CardViewRadialGroup>;

    void OnCardAdd(const CardPtr& card);
    void OnCardRemove(const CardPtr& card);
    void OnTurn(GameState state);
    void OnTurnEnd();

    void CardInteraction(const CardView& view);
    void CardSelectionInteraction(CardView& view, bool select);
    Groups::iterator GroupOf(const CardView& view);
    CardViewList FanViews() const;

    FanShape _shape;
    MyPlayer* _player = nullptr;
    CardViewsData* _cardViewsData = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    ISkerrowGame* _game = nullptr;
    MyUserData* _userData = nullptr;

    Groups _groups;
    bool _isLastMove = false;
};

}  // namespace Skerrow::Game::Views::Players
