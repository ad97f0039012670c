/*
 * Stores a card's new location before raising the change, so that listeners read the new one from
 * the source and receive the old one as an argument.
 */
#include "ui/table/cards/CardLocation.h"

#include <utility>

namespace Skerrow::Game::Views::Cards {

void CardLocationInfo::SetLocation(const Cards::Location& location) {
    const Cards::Location before = std::exchange(_location, location);
    OnChange.Raise(*this, before);
}

}  // namespace Skerrow::Game::Views::Cards
