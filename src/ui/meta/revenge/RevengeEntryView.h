/*
 * Shows one attack with a countdown and a button that asks for revenge, and stays tied to its
 * entry from Bind until OnDespawned.
 */
#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/social/RevengeEntry.h"
#include "ui/meta/widgets/RowBackground.h"
#include "ui/table/avatars/Avatar.h"

namespace Skerrow::Game::Views {

/// One attacker in the revenge list.
class RevengeEntryView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<RowBackground> Background;
        Engine::Handle<FacebookTools::Avatar> Avatar;
        Engine::Handle<Engine::Text> Text;
        Engine::Handle<Engine::Text> TimerText;
        Engine::Handle<Engine::Button> RevengeButton;
    };

    explicit RevengeEntryView(Look look) : _look(std::move(look)) {}
    void Initialize(Engine::SignalBus& signalBus);

    // Neither the entry nor its User may be null, as both are dereferenced at once.
    void Bind(std::shared_ptr<RevengeEntry> entry, int index, int total);
    void OnDespawned();

private:
    void OnUpdate() override { RefreshTimer(); }

    void RefreshState();
    void RefreshTimer();

    Look _look;
    // Shared with the list in RevengeView, so the row's entry stays alive even when that list is
    // cleared.
    std::shared_ptr<RevengeEntry> _revengeEntry;
    // Its callback captures this row, so it must not outlast the binding.
    Base::Subscription _stateSubscription;
};

}  // namespace Skerrow::Game::Views
