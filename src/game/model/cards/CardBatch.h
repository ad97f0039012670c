#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models {

/// An ordered list of cards that announces every change after making it.
template <class T>
class CardBatch {
public:
    using Card = std::shared_ptr<T>;

    // Cards are passed by value throughout: a handler may change the batch that held them.
    Base::Event<CardBatch&, Card, int> OnCardIndexChange;
    Base::Event<CardBatch&, Card, int> OnCardAdd;
    Base::Event<CardBatch&, Card> OnCardRemove;

    int Count() const { return static_cast<int>(_cards.size()); }
    bool IsEmpty() const { return _cards.empty(); }
    const std::vector<Card>& Items() const { return _cards; }
    auto begin() const { return _cards.begin(); }
    auto end() const { return _cards.end(); }

    const Card& operator[](int index) const { return _cards.at(index); }

    /// Null when the batch is empty.
    Card First() const { return IsEmpty() ? nullptr : _cards.front(); }
    Card Last() const { return IsEmpty() ? nullptr : _cards.back(); }

    /// -1 when the card is not here.
    int IndexOf(const Card& card) const {
        const auto found = std::ranges::find(_cards, card);
        return found == _cards.end() ? -1 : static_cast<int>(found - _cards.begin());
    }

    bool Contains(const Card& card) const { return IndexOf(card) >= 0; }

    /// Replaces a card without any event.
    void Set(int index, Card card) { _cards.at(index) = std::move(card); }

    void Add(Card card) {
        _cards.push_back(card);
        OnCardAdd.Raise(*this, card, Count() - 1);
    }

    void AddRange(std::vector<Card> cards) {
        for (Card& card : cards) Add(std::move(card));
    }

    void Insert(int index, Card card) {
        _cards.insert(_cards.begin() + index, card);
        OnCardAdd.Raise(*this, card, index);
        AnnounceIndices(index + 1, Count() - 1);
    }

    void RemoveAt(int index) {
        const Card card = _cards.at(index);
        _cards.erase(_cards.begin() + index);
        OnCardRemove.Raise(*this, card);
        AnnounceIndices(index, Count() - 1);
    }

    bool Remove(const Card& card) {
        const int index = IndexOf(card);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    /// Works from the end, so that no index changes on the way.
    void Clear() {
        while (!IsEmpty()) RemoveAt(Count() - 1);
    }

    void ChangeIndex(int oldIndex, int newIndex) {
        Card card = _cards.at(oldIndex);
        _cards.erase(_cards.begin() + oldIndex);
        _cards.insert(_cards.begin() + newIndex, std::move(card));
        AnnounceIndices(std::min(oldIndex, newIndex), std::max(oldIndex, newIndex));
    }

    void Swap(int a, int b) {
        _cards.at(a).swap(_cards.at(b));
        AnnounceIndices(a, a);
        AnnounceIndices(b, b);
    }

private:
    void AnnounceIndices(int first, int last) {
        for (int index = first; index <= last && index < Count(); ++index) {
            const Card card = _cards[index];
            OnCardIndexChange.Raise(*this, card, index);
        }
    }

    std::vector<Card> _cards;
};

}  // namespace Skerrow::Game::Models
