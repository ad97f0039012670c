/*
 * Lays out a stack of cards from one slot of the fan. The slot is remembered, so adding or
 * removing a card can place the stack again without a new layout of the whole fan.
 */
#include "ui/table/hand/CardViewRadialGroup.h"

#include <algorithm>

#include "ui/table/cards/CardView.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Views::Players {

using namespace MyPlayerViewConstants;

bool CardViewRadialGroup::Contains(const CardView& view) const {
    return std::ranges::count(_cardViews, &view) > 0;
}

void CardViewRadialGroup::Add(CardView& view) {
    if (Contains(view)) return;
    _cardViews.push_back(&view);
    PlaceCards();
}

void CardViewRadialGroup::Remove(CardView& view) {
    if (std::erase(_cardViews, &view) > 0) PlaceCards();
}

void CardViewRadialGroup::SetRadialPlacement(const PositionAnglePair& slot, int index, int /*totalCount*/) {
    // Each stack is shifted along its slot's own forward axis by its index, which sets neighbours
    // apart in depth.
    _position = slot.Position + slot.Rotation * Engine::Vector3::Forward * (RadialIndexZOffset * index);
    _rotation = slot.Rotation;
    PlaceCards();
}

void CardViewRadialGroup::PlaceCards() const {
    Engine::Vector3 position = _position;
    for (CardView* view : _cardViews) {
        view->SetCardLocation(position, _rotation, CardLocation::PlayerHand);
        // The offset turns with the slot, so the stack leans with it.
        position += _rotation * InGroupOffset;
    }
}

}  // namespace Skerrow::Game::Views::Players
