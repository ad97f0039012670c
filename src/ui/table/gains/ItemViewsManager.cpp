/*
 * Looks up the icon view that belongs to an item among the four handles given at construction,
 * then plays or hides it.
 */
#include "ui/table/gains/ItemViewsManager.h"

#include <utility>

namespace Skerrow::Game::Views::Items {

ItemViewsManager::ItemViewsManager(Rewards rewards) : _rewards(std::move(rewards)) {}

ItemGainedView* ItemViewsManager::GetItemGainedView(Item item) const {
    switch (item) {
        case Item::Raid: return _rewards.Raid.Get();
        case Item::Defense: return _rewards.Defense.Get();
        // The item called Start has its icon in the Life slot.
        case Item::Start: return _rewards.Life.Get();
        case Item::Attack: return _rewards.Attack.Get();
        default: return nullptr;
    }
}

void ItemViewsManager::PlayItemGained(Item item) {
    if (ItemGainedView* view = GetItemGainedView(item)) view->Play();
}

void ItemViewsManager::HideItemGained(Item item) {
    if (ItemGainedView* view = GetItemGainedView(item)) view->Hide();
}

}  // namespace Skerrow::Game::Views::Items
