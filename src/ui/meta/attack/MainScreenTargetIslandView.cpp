/*
 * Stages an attack, raid or reflected attack on another player's island in the main screen. Attack
 * opens the loading cover, Setup spawns the island behind it, and Aim picks the spot to hit and
 * lifts the cover. Launch then plays the item and times Impact and Leave, which returns to the
 * default state behind a second cover. A Strike carries the facts of one attack through these
 * steps, while _currentTarget holds the spawned view and _run owns the pending callbacks and
 * delays.
 */
#include "ui/meta/attack/MainScreenTargetIslandView.h"

#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/model/app/LoadingData.h"
#include "game/model/rewards/PendingReward.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/IslandSignals.h"
#include "ui/meta/attack/CameraView.h"
#include "ui/meta/islands/IslandRules.h"
#include "ui/meta/islands/IslandViewsManager.h"
#include "ui/meta/state/MainScreenData.h"
#include "ui/meta/themes/MainScreenThemeApplier.h"
#include "ui/table/constants/InTextSprites.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float LingerDuration = 1;
constexpr float CoinTextDuration = 4;

// Takes the first reward found in the order attack, raid, revenge and does not add them up. A
// found reward ends the search even if it has no coin entry; the amount is then that of a default
// RewardEntry.
std::int64_t CoinsWon(const RewardsData& rewards) {
    for (const auto type : {PendingRewardType::Attack, PendingRewardType::Raid, PendingRewardType::Revenge}) {
        if (const PendingRewardPtr reward = rewards.TryGetReward(type)) {
            return reward->TryGetEntry(RewardEntryType::Coin).value_or(RewardEntry{}).Amount;
        }
    }
    return 0;
}

// The sign of a decor marks its condition: with a skin of 3, damaged stores -3 and whole stores 3.
// Building on SkinOf, not on negating the stored number, keeps a repeated call from flipping it
// back. An index without a slot is ignored.
void SetDamaged(Island& island, int decorIndex, bool damaged) {
    if (!island.HasSlot(decorIndex)) return;
    const int skin = IslandRules::SkinOf(island.Decors[decorIndex]);
    island.Decors[decorIndex] = damaged ? -skin : skin;
}

}  // namespace

void MainScreenTargetIslandView::Initialize(IslandViewsManager& islandViewsManager,
                                            MainScreenThemeApplier& themeApplier, LoadingData& loadingData,
                                            MainScreenData& mainScreenData, Engine::SignalBus& signalBus,
                                            RewardsData& rewardsData, CameraView& cameraView) {
    _islandViewsManager = &islandViewsManager;
    _themeApplier = &themeApplier;
    _loadingData = &loadingData;
    _mainScreenData = &mainScreenData;
    _signalBus = &signalBus;
    _rewardsData = &rewardsData;
    _cameraView = &cameraView;
    // Later changes arrive through OnMainScreenStateChange, so the state already in force has to
    // be applied here.
    Object().SetActive(mainScreenData.State() == MainScreenState::AttackRaid);
    ClearStage();
}

void MainScreenTargetIslandView::Attack(IslandPtr island, const UserData& targetUserData, AttackType attackType,
                                        std::int64_t coinsEarned, int decorIndex) {
    // Whichever sign the server gave the decor, it stands whole until the item lands.
    if (attackType == AttackType::Attack) SetDamaged(*island, decorIndex, false);

    const Strike strike{.Type = attackType, .Coins = coinsEarned, .DecorIndex = decorIndex};
    // Ties to an earlier attack are cut before the new callback is guarded by the same _run.
    _run.CutTies();
    // The callback keeps its own island, user data and strike, because the signal they came from
    // may be gone when it runs.
    _loadingData->BeginLoading(this, _run.Guard([this, island, targetUserData, strike] {
        _mainScreenData->SetState(MainScreenState::AttackRaid);
        Setup(island, targetUserData, [this, strike] { Aim(strike); });
    }));
}

void MainScreenTargetIslandView::Setup(const IslandPtr& island, const UserData& userData,
                                       std::function<void()> callback) {
    ClearStage();
    // A theme number equal to ThemeCount still goes on; a higher one ends here. The callback is
    // then not called, so nothing is aimed or launched, and the loading cover has to be ended from
    // here.
    if (island->ThemeNo > IslandRules::ThemeCount) {
        _mainScreenData->SetState(MainScreenState::AttackRaid);
        _mainScreenData->SetState(MainScreenState::Default);
        return EndLoadingAfter(1);
    }

    _themeApplier->ApplyThemeToIslandParent(island->ThemeNo, *_parts.IslandParent);
    _themeApplier->ApplyTheme(*island, userData);
    _islandViewsManager->SpawnIsland(island, *_parts.IslandParent->IslandParent, _run,
                                     [this, callback](IslandView* view) {
                                         _currentTarget = view;
                                         if (view) {
                                             view->Transform().SetLocalPosition(view->MenuLocalPosition());
                                             _signalBus->Fire(MainScreenTargetIslandSpawnedSignal{*view});
                                         }
                                         // Called even when no view was spawned, so that Aim can
                                         // still end the loading.
                                         callback();
                                     });
}

void MainScreenTargetIslandView::OnAttackRaidConfirmed(const AttackRaidConfirmedSignal& signal) {
    Attack(signal.Island, signal.TargetUserData, signal.AttackType, CoinsWon(*_rewardsData), signal.DecorIndex);
}

void MainScreenTargetIslandView::OnMainScreenStateChange(const MainScreenStateChangeSignal& signal) {
    Object().SetActive(signal.State == MainScreenState::AttackRaid);
}

void MainScreenTargetIslandView::OnDestroy() {
    // Cutting the ties also drops a delayed end of loading, so loading is ended directly
    // afterwards.
    _run.CutTies();
    _loadingData->EndLoading(this);
}

MenuItemAttackView& MainScreenTargetIslandView::ItemFor(AttackType type) const {
    if (type == AttackType::Attack) return *_parts.AttackItem;
    return type == AttackType::Raid ? *_parts.RaidItem : *_parts.AttackReflectItem;
}

// Takes the strike by value to fill in Point. A raid's random spot is drawn once and stored, so
// the item, the text and the coins all meet at the same place. A reflected attack, a missing view
// or a missing spot leaves Point unset.
void MainScreenTargetIslandView::Aim(Strike strike) {
    _signalBus->Fire(AttackRaidAnimationInitiatedSignal{strike.Type});
    if (_currentTarget && strike.Type != AttackType::AttackReflect) {
        const Engine::Transform* spot = strike.Type == AttackType::Raid
                                            ? _currentTarget->GetRandomRaidPosition()
                                            : _currentTarget->GetDecorPivot(strike.DecorIndex);
        if (spot) strike.Point = spot->Position();
    }
    _loadingData->EndLoading(this, _run.Guard([this, strike] { Launch(strike); }));
}

// Without a Point the item plays in place and Impact is never scheduled, so no damage or coins are
// shown. Leave is scheduled either way: an AttackDuration of 2 brings it after 3 seconds.
void MainScreenTargetIslandView::Launch(const Strike& strike) {
    MenuItemAttackView& item = ItemFor(strike.Type);
    if (strike.Point) {
        item.Play(*strike.Point);
        Tweens::DelayedCall(item.TargetReachDuration(), [this, strike] { Impact(strike); }).Unscaled().Start(_run);
    } else {
        item.Play();
    }
    Tweens::DelayedCall(item.AttackDuration() + LingerDuration, [this] { Leave(); }).Unscaled().Start(_run);
}

// Runs only for a strike with a Point, which Aim sets only when there is a target; both are
// therefore used without a test.
void MainScreenTargetIslandView::Impact(const Strike& strike) {
    const bool isAttack = strike.Type == AttackType::Attack;
    if (isAttack) {
        // The island data changes before the signal is fired, so listeners find the decor already
        // damaged.
        SetDamaged(*_currentTarget->Island(), strike.DecorIndex, true);
        _signalBus->Fire(IslandDamagedSignal{*_currentTarget, strike.DecorIndex});
        _cameraView->Shake({2, 0, 0});
    }
    const std::string gain =
        "+" +
        SkerrowViewUtils::ToSkerrowString(SkerrowViewUtils::ShownCount(strike.Coins, SkerrowViewUtils::MostAmount)) +
        " " + InTextSprites::GetInTextSprite(InTextSprite::Coin);
    _parts.FadingText->Show(*strike.Point, CoinTextDuration, gain);

    Engine::GameObject& coins = isAttack ? *_parts.AttackCoins : *_parts.RaidCoins;
    coins.Transform().SetPosition(*strike.Point);
    coins.SetActive(true);
}

void MainScreenTargetIslandView::Leave() {
    _loadingData->BeginLoading(this, _run.Guard([this] {
        ClearStage();
        _mainScreenData->SetState(MainScreenState::Default);
        EndLoadingAfter(0.1f);
    }));
}

// Forgets the target before destroying the islands, so _currentTarget is not left pointing at a
// destroyed view. It also resets the items and coins, which are reused from one attack to the
// next.
void MainScreenTargetIslandView::ClearStage() {
    _currentTarget = nullptr;
    for (Engine::Transform* island : _parts.IslandParent->IslandParent->Children()) island->Object().Destroy();
    for (const auto& item : {_parts.AttackItem, _parts.RaidItem, _parts.AttackReflectItem}) item->Hide();
    _parts.AttackCoins->SetActive(false);
    _parts.RaidCoins->SetActive(false);
}

// The delay is started on _run, so cutting its ties cancels the end of loading too.
void MainScreenTargetIslandView::EndLoadingAfter(float seconds) {
    Tweens::DelayedCall(seconds, [this] { _loadingData->EndLoading(this); }).Unscaled().Start(_run);
}

}  // namespace Skerrow::Game::Views
