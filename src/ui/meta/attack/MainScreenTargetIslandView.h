#pragma once

#include <functional>
#include <optional>

#include "engine/tween/TweenHandle.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "ui/meta/attack/MenuItemAttackView.h"
#include "ui/meta/islands/IslandView.h"
#include "ui/meta/islands/MainScreenIslandParent.h"
#include "ui/toolkit/text/FadingText.h"

namespace Skerrow::Game::Views {

class CameraView;
class IslandViewsManager;
class MainScreenData;
class MainScreenThemeApplier;

/// Shows another player's island in place of the carousel, and plays an attack or a raid on it between two loadings.
class MainScreenTargetIslandView : public Engine::Component {
public:
    struct Parts {
        Engine::Handle<MainScreenIslandParent> IslandParent;
        Engine::Handle<Texts::FadingText> FadingText;
        Engine::Handle<MenuItemAttackView> AttackItem;
        Engine::Handle<MenuItemAttackView> RaidItem;
        Engine::Handle<MenuItemAttackView> AttackReflectItem;
        Engine::Handle<Engine::GameObject> AttackCoins;
        Engine::Handle<Engine::GameObject> RaidCoins;
    };

    explicit MainScreenTargetIslandView(Parts parts) : _parts(std::move(parts)) {}
    void Initialize(IslandViewsManager& islandViewsManager, MainScreenThemeApplier& themeApplier,
                    LoadingData& loadingData, MainScreenData& mainScreenData, Engine::SignalBus& signalBus,
                    RewardsData& rewardsData, CameraView& cameraView);

    /// Takes over from an attack that is still playing.
    void Attack(IslandPtr island, const UserData& targetUserData, AttackType attackType, std::int64_t coinsEarned,
                int decorIndex);
    /// Shows the island, and calls back once its load has ended; for one beyond the last theme it gives the screen
    /// back.
    void Setup(const IslandPtr& island, const UserData& userData, std::function<void()> callback);

    void OnAttackRaidConfirmed(const AttackRaidConfirmedSignal& signal);
    void OnMainScreenStateChange(const MainScreenStateChangeSignal& signal);

private:
    struct Strike {
        AttackType Type;
        std::int64_t Coins;
        int DecorIndex;
        /// None when there is nothing to hit.
        std::optional<Engine::Vector3> Point;
    };

    void OnDestroy() override;
    MenuItemAttackView& ItemFor(AttackType type) const;
    void Aim(Strike strike);
    void Launch(const Strike& strike);
    void Impact(const Strike& strike);
    void Leave();
    void ClearStage();
    void EndLoadingAfter(float seconds);

    Parts _parts;
    IslandViewsManager* _islandViewsManager = nullptr;
    MainScreenThemeApplier* _themeApplier = nullptr;
    LoadingData* _loadingData = nullptr;
    MainScreenData* _mainScreenData = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    RewardsData* _rewardsData = nullptr;
    CameraView* _cameraView = nullptr;
    Engine::Handle<IslandView> _currentTarget;
    /// Owns every step of the attack that is playing.
    Base::Owner _run;
};

}  // namespace Skerrow::Game::Views
