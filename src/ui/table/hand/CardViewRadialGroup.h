#pragma once

#include "ui/table/cards/CardViewsData.h"
#include "ui/toolkit/radial/RadialPlacer.h"

namespace Skerrow::Game::Views::Players {

/// The cards of one rank in the player's fan, stacked so that each shows its number above the one before.
class CardViewRadialGroup : public IRadialPlacementElement {
public:
    /// In the order in which they reached the hand.
    const CardViewList& CardViews() const { return _cardViews; }
    bool Contains(const CardView& view) const;

    void Add(CardView& view);
    void Remove(CardView& view);

    void SetRadialPlacement(const PositionAnglePair& slot, int index, int totalCount) override;

private:
    void PlaceCards() const;

    CardViewList _cardViews;
    Engine::Vector3 _position;
    Engine::Quaternion _rotation;
};

}  // namespace Skerrow::Game::Views::Players
