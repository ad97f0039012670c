#pragma once

#include <vector>

#include "base/Subscription.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Data {

/// Views of cards, none of them null. They last as long as the scene.
using CardViewList = std::vector<CardView*>;

/// Knows the view of each card of the game, and which cards are selected.
class CardViewsData {
public:
    explicit CardViewsData(Engine::SignalBus& signalBus) : _signalBus(signalBus) {}

    void Add(CardPtr card, CardView& view);
    void Remove(const CardPtr& card);
    void Clear();

    /// Null for a card without a view.
    CardView* TryGetView(const CardPtr& card) const;
    /// In the order given, without the cards that have no view.
    CardViewList GetCardViews(const CardList& cards) const;
    /// The same into a list that the caller keeps, so that asking every frame allocates nothing.
    void FillCardViews(const CardList& cards, CardViewList& views) const;
    /// All of them, in the order of adding.
    CardViewList GetCardViewEnumerable() const;

    /// In the order in which they were selected.
    const CardList& SelectedCards() const { return _selectedCards; }

private:
    struct Entry {
        CardPtr Card;
        CardView* View;
        Base::Subscription Selection;
    };

    void OnCardSelectionChanged(const CardPtr& card, bool selected);

    Engine::SignalBus& _signalBus;
    std::vector<Entry> _cardViews;
    CardList _selectedCards;
};

}  // namespace Skerrow::Game::Views::Data
