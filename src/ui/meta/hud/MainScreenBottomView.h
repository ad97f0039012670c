/*
 * Declares a component with three counted buttons whose signal handlers funnel into a few private
 * refresh methods. A change of the main screen's state and a change of the construction flow both
 * end in the same visibility refresh, while a change in the revenge amount refreshes the revenges
 * alone. The collaborators come in through Initialize, not the constructor, so their pointers are
 * null until it has run.
 */
#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/Item.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views {

class MainScreenData;

/// The attack, raid and revenge buttons along the bottom of the main screen.
class MainScreenBottomView : public Engine::Component {
public:
    // Pairs a button with the text of its count, so that one ShowCount can serve whichever pair it
    // is given.
    struct CountButton {
        Engine::Handle<Engine::Button> Button;
        Engine::Handle<Engine::Text> Count;
    };

    struct Look {
        CountButton Attack;
        CountButton Raid;
        CountButton Revenge;
        /// Its parent is the badge.
        Engine::Handle<Engine::Text> RevengeBadgeText;
    };

    explicit MainScreenBottomView(Look look);
    void Initialize(Engine::SignalBus& signalBus, MyUserData& userData, ConstructionManager& constructionManager,
                    MainScreenData& mainScreenData);

    // These accessors dereference the handles of the look without a check, so the look must hold
    // live buttons whenever they are called.
    Engine::Button& AttackButton() const { return *_look.Attack.Button; }
    Engine::Button& RaidButton() const { return *_look.Raid.Button; }
    Engine::Button& RevengeButton() const { return *_look.Revenge.Button; }

    void OnMainScreenStatusRefresh(const MainScreenStatusRefreshSignal& signal);
    void OnMainScreenStateChange() { RefreshVisibility(); }
    void OnConstructionFlowStateChange() { RefreshVisibility(); }
    void OnActiveConstructionAmountChange(const ActiveConstructionAmountChangedSignal& signal);
    void OnActiveRevengeCountChange(const ActiveRevengeCountSignal& signal);
    void OnRevengeAmountRefresh() { RefreshRevenges(); }
    void OnAttackRaidConfirmed();
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    // Enabling asks only for the counts; the visibility refresh is asked for by the handlers
    // above.
    void OnEnable() override { RefreshCounts(); }

    void RefreshCounts();
    void RefreshAttacks();
    void RefreshRaids();
    void RefreshRevenges();
    void RefreshVisibility();
    // The tween is taken by non-const reference, so the method can replace the one its caller
    // owns; attack and raid each have such a member below.
    void ShowCount(const CountButton& button, int count, Engine::OwnedTween& idleTween);
    void ShowBadge(int count);

    /// Fires the request, unless the screen is busy or the player has none of the item.
    template <class Request>
    void Spend(Item item, int owned);

    Look _look;
    Engine::SignalBus* _signalBus = nullptr;
    MyUserData* _userData = nullptr;
    ConstructionManager* _constructionManager = nullptr;
    MainScreenData* _mainScreenData = nullptr;

    bool _shown = true;
    bool _hasActiveConstructions = false;
    Engine::OwnedTween _tween;
    Engine::OwnedTween _idleAttackTween;
    Engine::OwnedTween _idleRaidTween;
};

}  // namespace Skerrow::Game::Views
