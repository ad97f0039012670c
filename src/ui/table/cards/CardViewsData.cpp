/*
 * Pairs each card with its view and keeps the list of selected cards, which it learns from the
 * views' own selection events. Add stores the subscription in the entry, so the two are dropped
 * together. A selection change updates the list before the signal is fired, so that receivers find
 * it current.
 */
#include "ui/table/cards/CardViewsData.h"

#include <algorithm>

#include "engine/di/SignalBus.h"
#include "game/model/signals/TableSignals.h"
#include "ui/table/cards/CardView.h"

namespace Skerrow::Game::Views::Data {

void CardViewsData::Add(CardPtr card, CardView& view) {
    // The callback captures this object's address, so the object must stay where it is while it
    // has entries.
    auto selection = view.SelectionChanged.Subscribe(
        [this](const CardPtr& changed, bool selected) { OnCardSelectionChanged(changed, selected); });
    _cardViews.push_back({std::move(card), &view, std::move(selection)});
}

void CardViewsData::Remove(const CardPtr& card) {
    std::erase_if(_cardViews, [&](const Entry& entry) { return entry.Card == card; });
}

// The selection is emptied without a signal for the cards that were in it.
void CardViewsData::Clear() {
    _cardViews.clear();
    _selectedCards.clear();
}

CardView* CardViewsData::TryGetView(const CardPtr& card) const {
    const auto found = std::ranges::find(_cardViews, card, &Entry::Card);
    return found == _cardViews.end() ? nullptr : found->View;
}

CardViewList CardViewsData::GetCardViews(const CardList& cards) const {
    CardViewList views;
    FillCardViews(cards, views);
    return views;
}

void CardViewsData::FillCardViews(const CardList& cards, CardViewList& views) const {
    views.clear();
    for (const CardPtr& card : cards) {
        // Cards without a view are left out, so three cards with one unknown give two views, and
        // indices in the two lists need not match.
        if (CardView* view = TryGetView(card)) views.push_back(view);
    }
}

CardViewList CardViewsData::GetCardViewEnumerable() const {
    CardViewList views;
    for (const Entry& entry : _cardViews) views.push_back(entry.View);
    return views;
}

void CardViewsData::OnCardSelectionChanged(const CardPtr& card, bool selected) {
    CardView* view = TryGetView(card);
    // A change for a card that has no entry is ignored.
    if (!view) return;
    if (selected) {
        _selectedCards.push_back(card);
    } else {
        std::erase(_selectedCards, card);
    }
    _signalBus.Fire(CardViewSelectionChangedSignal{*view, selected});
}

}  // namespace Skerrow::Game::Views::Data
