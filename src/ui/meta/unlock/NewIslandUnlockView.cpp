/*
 * Runs two celebrations on the main screen. A new island within a theme brings fireworks and then
 * moves the carousel to it. A theme reward takes a longer way: congratulations on the old island,
 * a wait for the next button, the journey to the new island, the gift box, the claim, and one card
 * for each entry of the reward. The main screen's state records how far this has come and keeps a
 * step from starting twice. The theme's way ends in EndThemeFlow, whether it is played out,
 * refused or broken off by a respawn.
 */
#include "ui/meta/unlock/NewIslandUnlockView.h"

#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/utilities/TransformUtils.h"
#include "game/model/app/LoadingData.h"
#include "game/model/rewards/PendingReward.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/building/IslandSignsManager.h"
#include "ui/meta/carousel/MainScreenIslandsView.h"
#include "ui/meta/hud/MainScreenPlayButtonView.h"
#include "ui/meta/hud/MainScreenStatusView.h"
#include "ui/meta/islands/IslandViewsManager.h"
#include "ui/meta/rewards/RewardCoinFlowManager.h"
#include "ui/meta/state/MainScreenData.h"
#include "ui/meta/state/RewardTargetsData.h"
#include "ui/toolkit/layout/ViewPoints.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

namespace Tweens = Engine::Tweens;
using Engine::Vector3;
using Engine::WaitSeconds;

/// Long enough for the last decor to be built.
constexpr float FireworksDelay = 3;
// Counted from the end of the delay, so the carousel moves on 3 + 3 = 6 seconds after the island
// changes.
constexpr float FireworksDuration = 3;
// PlayGainCard hides the card 0.5 + 1.5 = 2 seconds after take-off, which leaves the flight half a
// second to spare.
constexpr float ItemFlightDuration = 1.5f;

}  // namespace

NewIslandUnlockView::NewIslandUnlockView(Parts parts) : _parts(std::move(parts)) {
    _parts.CongratsTextAnimator->Object().SetActive(false);
    _parts.GiftBox->Hide();
    _parts.GiftCard->Hide();
    _parts.NewIslandParticles->SetActive(false);
}

// Has to come before OnStart and OnDestroy, which follow these pointers unchecked. The objects are
// not owned and must outlive the view.
void NewIslandUnlockView::Initialize(MainScreenIslandsView& carousel, MyUserData& myUserData, LoadingData& loadingData,
                                     IslandViewsManager& islandViewsManager, Engine::SignalBus& signalBus,
                                     MainScreenPlayButtonView& playButtonView, MainScreenStatusView& statusView,
                                     IslandSignsManager& signsManager, MainScreenData& mainScreenData,
                                     RewardsData& rewardsData, RewardTargetsData& rewardTargetsData,
                                     RewardCoinFlowManager& coinFlowManager) {
    _carousel = &carousel;
    _myUserData = &myUserData;
    _loadingData = &loadingData;
    _islandViewsManager = &islandViewsManager;
    _signalBus = &signalBus;
    _playButtonView = &playButtonView;
    _statusView = &statusView;
    _signsManager = &signsManager;
    _mainScreenData = &mainScreenData;
    _rewardsData = &rewardsData;
    _rewardTargetsData = &rewardTargetsData;
    _coinFlowManager = &coinFlowManager;
    Follow(rewardsData.ClaimRefused, [this](const PendingReward& refused) { OnClaimRefused(refused); });
}

// Plays only while the carousel stands short of its last page: with 5 islands, index 3 celebrates,
// but index 4 gives 4 + 1 >= 5 and returns.
void NewIslandUnlockView::OnCurrentIslandChanged(const PlayerCurrentIslandChangedSignal& signal) {
    // Island 1 is left to the theme reward's way, which in turn accepts no other number.
    if (!signal.OldIsland || !signal.NewIsland || signal.NewIsland->IslandNo == 1) return;

    // A player who has moved on, to the new island or to the map behind it, would see nothing of the celebration.
    if (_carousel->CurrentIndex() + 1 >= _carousel->IslandCount()) return;

    // The island count is read when this runs, not when it is scheduled.
    const auto moveOn = [this] {
        _carousel->SetCurrentIndex(_carousel->IslandCount() - 1);
        _mainScreenData->SetState(MainScreenState::Default);
        _parts.NewIslandParticles->SetActive(false);
    };
    _mainScreenData->SetState(MainScreenState::NewIslandCelebration);
    _setNewIslandIndexTween = Engine::Sequence()
                                  .Append(Tweens::DelayedCall(FireworksDelay, [this] { StartFireworks(); }))
                                  .Append(Tweens::DelayedCall(FireworksDuration, moveOn))
                                  .Unscaled()
                                  .Start(*this);
}

void NewIslandUnlockView::OnRewardGain(const RewardGainSignal& signal) {
    if (signal.PendingReward->Type == PendingRewardType::ThemeReward) GainThemeReward(*signal.PendingReward);
}

void NewIslandUnlockView::OnNextIslandButtonClicked() {
    // Looked up anew at each click, so a click without a pending reward does nothing.
    const PendingRewardPtr reward = _rewardsData->TryGetReward(PendingRewardType::ThemeReward);
    if (!reward) return;
    _signalBus->Fire<NewThemeNextButtonClickedSignal>();
    BeginNewIslandFlow(*reward);
}

void NewIslandUnlockView::OnRewardClaim(const RewardClaimConfirmedSignal& signal) {
    if (signal.PendingReward->Type == PendingRewardType::ThemeReward) BeginClaimFlow(*signal.PendingReward);
}

void NewIslandUnlockView::OnIslandViewsRespawn() {
    _setNewIslandIndexTween.Kill();
    _parts.NewIslandParticles->SetActive(false);
    if (IsThemeFlow(_mainScreenData->State())) {
        // Stopped before anything is put back, so that the flow can't take a further step on
        // islands that are going.
        _themeFlow.Stop();
        _congratsTween.Kill();
        // Completed rather than only killed, so that putBack runs and the picture regains its
        // place and size for a later card.
        _itemMovementTween.CompleteAndKill();
        // The flow may have been stopped between BeginLoading and EndLoading, and nothing else
        // would then end the loading.
        _loadingData->EndLoading(this);
        EndThemeFlow();
    }
    // The islands are only about to go at this point, so the check is scheduled rather than made
    // at once.
    Tweens::DelayedCall(0, [this] { CheckForThemeReward(); }).Unscaled().Start(*this);
}

void NewIslandUnlockView::OnDestroy() {
    // Covers a view that is destroyed in the middle of TravelToNewIsland.
    _loadingData->EndLoading(this);
}

void NewIslandUnlockView::CheckForThemeReward() {
    if (const PendingRewardPtr reward = _rewardsData->TryGetReward(PendingRewardType::ThemeReward)) {
        GainThemeReward(*reward);
    }
}

void NewIslandUnlockView::GainThemeReward(const PendingReward& reward) {
    const IslandPtr island = _myUserData->CurrentIsland();
    // The player's data must already stand on the new theme's first island, though the carousel
    // may still show the old one.
    if (HasLeftOldIsland() || !island || island->IslandNo != 1) return;

    _mainScreenData->SetState(MainScreenState::PreNewThemeFlow);
    SetControlsLocked(true);
    // A reward that is not recent skips the congratulations, the next button and the journey.
    if (!reward.Recent) return BeginNewIslandFlow(reward);

    const auto congratulate = [this] {
        _parts.CongratsTextAnimator->Object().SetActive(true);
        _parts.CongratsTextAnimator->SetTrigger("Appear");
        StartFireworks();
    };
    SetButtonsState(false);
    _congratsTween = Tweens::DelayedCall(FireworksDelay, congratulate).Unscaled().Start(*this);
    // The finished island is the last but one: index 3 of 5 islands. With a single island, 1 - 2 =
    // -1 is raised to 0.
    _carousel->SetCurrentIndex(std::max(_carousel->IslandCount() - 2, 0));
    _carousel->SetBannerState(false);
    // Apart from the fireworks nothing more is scheduled here; OnNextIslandButtonClicked takes the
    // flow further.
    _playButtonView->SetState(MainScreenPlayButtonState::Next);
}

void NewIslandUnlockView::BeginNewIslandFlow(const PendingReward& reward) {
    // Once NewIslandFlow has set its state, a second click on the button no longer starts another
    // flow.
    if (!HasLeftOldIsland()) _themeFlow = NewIslandFlow(reward.Recent).Start(*this);
}

void NewIslandUnlockView::BeginClaimFlow(const PendingReward& reward) {
    // A second confirmation must not start the cards over.
    if (_mainScreenData->State() == MainScreenState::ClaimThemeRewardFlow) return;
    // The way to the box may still be running, and both flows drive the same box.
    _themeFlow.Stop();
    _themeFlow = ClaimRewardFlow(reward.Entries).Start(*this);
}

void NewIslandUnlockView::OnClaimRefused(const PendingReward& refused) {
    // Only the box's claim is awaited once the way to it has ended. The reward stays held, and the way starts again
    // the next time that the main screen does.
    if (refused.Type != PendingRewardType::ThemeReward) return;
    // This state with no routine running is the gap between the claim sent at the end of
    // NewIslandFlow and its answer.
    if (_mainScreenData->State() != MainScreenState::NewThemeFlow || _themeFlow.IsRunning()) return;
    EndThemeFlow();
}

// Undoes what the theme's steps changed on the screen, but stops no routine or tween; a caller
// that breaks off a flow does so first.
void NewIslandUnlockView::EndThemeFlow() {
    // NewIslandFlow hangs the box under the island. It has to come back here, or it would go when
    // the island's view does.
    _parts.GiftBox->Transform().SetParent(Transform());
    _parts.GiftBox->Hide();
    _parts.GiftCard->Hide();
    _parts.CongratsTextAnimator->Object().SetActive(false);
    _carousel->SetBannerState(true);
    _playButtonView->SetState(MainScreenPlayButtonState::None);
    _signsManager->SetBuildSignsState(true);
    _mainScreenData->SetState(MainScreenState::Default);
    SetButtonsState(true);
    SetControlsLocked(false);
}

Engine::Routine NewIslandUnlockView::NewIslandFlow(bool recent) {
    SetButtonsState(false);
    _mainScreenData->SetState(MainScreenState::NewThemeFlow);
    // A click within the first three seconds would otherwise let the congratulations appear during
    // the journey.
    _congratsTween.Kill();

    Engine::Handle<IslandView> island;
    // The new island's view may not exist yet, so it is looked up again at each poll. The captured
    // local lives in the routine's frame and so lasts between polls.
    co_await Engine::WaitUntil([&] {
        island = _islandViewsManager->GetIslandView(_myUserData->CurrentIsland());
        return bool(island);
    });
    _signsManager->SetBuildSignsState(false);
    if (recent) co_await TravelToNewIsland();
    _playButtonView->SetState(MainScreenPlayButtonState::Claim);
    // TravelToNewIsland only asks for the loading to end; the box drops once the state says that
    // it has.
    co_await WaitForLoadingState(LoadingState::NotLoading);

    // The reset has to come before the position is set, or it would wipe it out.
    TransformUtils::SetParentAndReset(_parts.GiftBox->Transform(), island->Transform());
    _parts.GiftBox->Transform().SetLocalPosition(island->GiftBoxSpotPosition());
    _parts.GiftBox->Show();
    // Any release of the pointer counts, not only one on the box.
    co_await Engine::WaitUntil([] { return Engine::Input::PointerUp(); });

    _playButtonView->SetState(MainScreenPlayButtonState::PostClaim);
    // The routine ends without waiting for the answer: a confirmation comes in through
    // OnRewardClaim, a refusal through OnClaimRefused.
    _rewardsData->ClaimReward(PendingRewardType::ThemeReward);
}

Engine::Routine NewIslandUnlockView::TravelToNewIsland() {
    _parts.CongratsTextAnimator->SetTrigger("Disappear");
    co_await WaitSeconds(0.25f);

    // Begun and ended under the same key, `this`, which also lets OnIslandViewsRespawn and
    // OnDestroy end it.
    _loadingData->BeginLoading(this);
    _parts.NewIslandParticles->SetActive(false);
    // The carousel jumps only once loading has really begun, so that the jump is not made in plain
    // view.
    co_await WaitForLoadingState(LoadingState::Loading);

    _carousel->SetBannerState(true);
    _carousel->SetCurrentIndex(_carousel->IslandCount() - 1);
    _parts.CongratsTextAnimator->Object().SetActive(false);
    _loadingData->EndLoading(this);
}

Engine::Routine NewIslandUnlockView::ClaimRewardFlow(std::vector<RewardEntry> entries) {
    SetButtonsState(false);
    _mainScreenData->SetState(MainScreenState::ClaimThemeRewardFlow);
    // The cards play strictly one after another. A reward without entries goes straight to the
    // box's disappearance.
    for (std::size_t index = 0; index < entries.size(); ++index) co_await PlayGainCard(entries[index], index == 0);

    co_await WaitSeconds(0.25f);
    _parts.GiftBox->SetAnimationState(GiftBoxView::Animation::Disappear);
    co_await WaitSeconds(1);
    EndThemeFlow();
}

// Takes 0.5 + 2 + 0.5 + 1.5 = 4.5 seconds, so a reward of two entries keeps its cards playing for
// 9.
Engine::Routine NewIslandUnlockView::PlayGainCard(RewardEntry entry, bool isFirst) {
    _signalBus->Fire(NewIslandUnlockAnimationEventSignal{NewIslandAnimationEventType::GainCardAppear, entry.Type});
    _parts.GiftBox->SetAnimationState(isFirst ? GiftBoxView::Animation::Pop : GiftBoxView::Animation::PopNoLid);
    co_await WaitSeconds(0.5f);

    _parts.GiftCard->Play(entry.Type, entry.Amount);
    co_await WaitSeconds(2);

    FlyItemToHud(entry.Type);
    co_await WaitSeconds(0.5f);

    _parts.GiftCard->Fade();
    // Longer than the card's fade of one second, so the card has shrunk away before it is hidden.
    co_await WaitSeconds(1.5f);

    _signalBus->Fire(MainScreenStatusRefreshSignal{SkerrowViewUtils::ToStatusType(entry.Type)});
    _parts.GiftCard->Hide();
}

void NewIslandUnlockView::FlyItemToHud(RewardEntryType type) {
    Engine::Transform* item = _parts.GiftCard->GetItemTransform(type);
    if (!item) return;
    const Engine::RectTransform* target = _rewardTargetsData->GetRewardTarget(type);
    const Vector3 start = item->Position();
    // Without a target the end is the start, and the item only shrinks where it is.
    const Vector3 end = target ? ViewPoints::Behind(*target, start) : start;

    // Coins go through the flow manager and the card's own picture doesn't move. They start a step
    // nearer to the camera than the picture.
    if (type == RewardEntryType::Coin) {
        return _coinFlowManager->Flow(start - Engine::Camera::Main().Transform().Forward(), end, 1, true);
    }
    // The place and scale are captured now, before the tween changes them. The same picture serves
    // each later card of its kind, so it must not stay shrunk at the target.
    const auto putBack = [item, position = item->LocalPosition(), scale = item->LocalScale()] {
        item->SetLocalPosition(position).SetLocalScale(scale).Object().SetActive(false);
    };
    _itemMovementTween =
        Engine::Sequence()
            .Append(Tweens::Move(*item, end, ItemFlightDuration))
            .Join(Tweens::Scale(*item, Vector3::Zero, ItemFlightDuration).SetEase(Engine::Ease::InBack))
            .OnComplete(putBack)
            .Start(*this);
}

bool NewIslandUnlockView::HasLeftOldIsland() const {
    // PreNewThemeFlow is left out on purpose: the player is still on the old island then, and the
    // next button must be able to start the flow.
    const MainScreenState state = _mainScreenData->State();
    return state == MainScreenState::NewThemeFlow || state == MainScreenState::ClaimThemeRewardFlow;
}

Engine::Wait NewIslandUnlockView::WaitForLoadingState(LoadingState state) const {
    // The state is captured by value, because the wait goes on after this call has returned.
    return Engine::WaitUntil([this, state] { return _loadingData->State() == state; });
}

void NewIslandUnlockView::StartFireworks() {
    _parts.NewIslandParticles->SetActive(true);
    _signalBus->Fire(NewIslandUnlockAnimationEventSignal{NewIslandAnimationEventType::Fireworks});
}

void NewIslandUnlockView::SetButtonsState(bool shown) {
    for (const Engine::Button* button : {&_statusView->MapButton(), &_statusView->MerrinsGiftButton(),
                                         &_statusView->NewsButton(), &_statusView->LeaderboardButton()}) {
        button->Object().SetActive(shown);
    }
}

void NewIslandUnlockView::SetControlsLocked(bool locked) {
    _carousel->SetInputLock(locked);
    for (const auto& control : _parts.SelectablesToBeLocked) control->SetInteractable(!locked);
}

}  // namespace Skerrow::Game::Views
