#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/TableSignals.h"
#include "ui/table/gains/ItemGainedView.h"

namespace Skerrow::Game::Views::Items {

/// Plays the icon of whichever item is gained at the table.
class ItemViewsManager : public Engine::Component {
public:
    struct Rewards {
        Engine::Handle<ItemGainedView> Raid;
        Engine::Handle<ItemGainedView> Defense;
        Engine::Handle<ItemGainedView> Life;
        Engine::Handle<ItemGainedView> Attack;
    };

    explicit ItemViewsManager(Rewards rewards);

    /// Null for `Item::None`, for which the others do nothing.
    ItemGainedView* GetItemGainedView(Item item) const;
    void PlayItemGained(Item item);
    void HideItemGained(Item item);

    void PlayGainAnimation(const ItemGainSignal& signal) { PlayItemGained(signal.Item); }

private:
    Rewards _rewards;
};

}  // namespace Skerrow::Game::Views::Items
