/*
 * Declares the component that stages the celebrations of a finished island and a finished theme.
 * Signals and clicks enter through the public handlers, the private Gain and Begin methods decide
 * whether a flow may start, and the routines then play it step by step. Tweens and the running
 * routine are kept in members, so that a respawn of the islands can break them off.
 */
#pragma once

#include <vector>

#include "engine/di/SignalBus.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Selectable.h"
#include "game/model/app/AppStates.h"
#include "game/model/signals/IslandSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "ui/meta/unlock/GiftBoxView.h"
#include "ui/meta/unlock/GiftCardView.h"

namespace Skerrow::Game::Views {

// Only pointers and references to these are used here; the source file includes their full
// definitions.
class IslandSignsManager;
class IslandViewsManager;
class MainScreenData;
class MainScreenIslandsView;
class MainScreenPlayButtonView;
class MainScreenStatusView;
class RewardCoinFlowManager;
class RewardTargetsData;

/// Celebrates a finished island; after a theme's last, it leads the player on to the gift box on the next.
class NewIslandUnlockView : public Engine::Component {
public:
    struct Parts {
        /// It has the triggers "Appear" and "Disappear".
        Engine::Handle<Engine::Animator> CongratsTextAnimator;
        // Hangs under the new island during the flow, until EndThemeFlow brings it back under this
        // view.
        Engine::Handle<GiftBoxView> GiftBox;
        Engine::Handle<GiftCardView> GiftCard;
        // Switched on by StartFireworks for both kinds of celebration.
        Engine::Handle<Engine::GameObject> NewIslandParticles;
        // Not interactable from the moment a theme reward is taken up until EndThemeFlow.
        std::vector<Engine::Handle<Engine::Selectable>> SelectablesToBeLocked;
    };

    explicit NewIslandUnlockView(Parts parts);
    void Initialize(MainScreenIslandsView& carousel, MyUserData& myUserData, LoadingData& loadingData,
                    IslandViewsManager& islandViewsManager, Engine::SignalBus& signalBus,
                    MainScreenPlayButtonView& playButtonView, MainScreenStatusView& statusView,
                    IslandSignsManager& signsManager, MainScreenData& mainScreenData, RewardsData& rewardsData,
                    RewardTargetsData& rewardTargetsData, RewardCoinFlowManager& coinFlowManager);

    void OnCurrentIslandChanged(const PlayerCurrentIslandChangedSignal& signal);
    void OnRewardGain(const RewardGainSignal& signal);
    void OnNextIslandButtonClicked();
    void OnRewardClaim(const RewardClaimConfirmedSignal& signal);
    /// The islands are about to go: gives up whatever is playing, and starts over if a reward is still pending.
    void OnIslandViewsRespawn();

private:
    void OnStart() override { CheckForThemeReward(); }
    void OnDestroy() override;

    void CheckForThemeReward();
    void GainThemeReward(const PendingReward& reward);
    void BeginNewIslandFlow(const PendingReward& reward);
    void BeginClaimFlow(const PendingReward& reward);
    void OnClaimRefused(const PendingReward& refused);
    void EndThemeFlow();

    // With `recent` the flow includes the journey from the old island. Routines take their
    // arguments by value, since they outlive the call that starts them.
    Engine::Routine NewIslandFlow(bool recent);
    Engine::Routine TravelToNewIsland();
    Engine::Routine ClaimRewardFlow(std::vector<RewardEntry> entries);
    Engine::Routine PlayGainCard(RewardEntry entry, bool isFirst);
    void FlyItemToHud(RewardEntryType type);

    // True from the start of NewIslandFlow until EndThemeFlow resets the state.
    bool HasLeftOldIsland() const;
    Engine::Wait WaitForLoadingState(LoadingState state) const;
    void StartFireworks();
    void SetButtonsState(bool shown);
    void SetControlsLocked(bool locked);

    Parts _parts;
    // This and the pointers below are null until Initialize sets them.
    MainScreenIslandsView* _carousel = nullptr;
    const MyUserData* _myUserData = nullptr;
    LoadingData* _loadingData = nullptr;
    IslandViewsManager* _islandViewsManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    MainScreenPlayButtonView* _playButtonView = nullptr;
    MainScreenStatusView* _statusView = nullptr;
    IslandSignsManager* _signsManager = nullptr;
    MainScreenData* _mainScreenData = nullptr;
    RewardsData* _rewardsData = nullptr;
    RewardTargetsData* _rewardTargetsData = nullptr;
    RewardCoinFlowManager* _coinFlowManager = nullptr;

    // Times the fireworks and the carousel's move after an ordinary change of island.
    Engine::OwnedTween _setNewIslandIndexTween;
    Engine::OwnedTween _itemMovementTween;
    // The delay before the congratulations, killed when the journey begins.
    Engine::OwnedTween _congratsTween;
    // Holds either NewIslandFlow or ClaimRewardFlow. OnClaimRefused also reads from it whether the
    // way to the box has ended.
    Engine::RoutineHandle _themeFlow;
};

}  // namespace Skerrow::Game::Views
