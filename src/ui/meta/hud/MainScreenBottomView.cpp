/*
 * Runs the bar with the attack, raid and revenge buttons. Attack and raid clicks go through Spend,
 * which locks the main screen until OnAttackRaidConfirmed, among others, may unlock it. Signals
 * mostly just say what has changed; the numbers are read from the user data. RefreshVisibility
 * slides the bar in or out by the main screen's state and by whether anything is under
 * construction.
 */
#include "ui/meta/hud/MainScreenBottomView.h"

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/model/islands/ConstructionManager.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/revenge/RevengeView.h"
#include "ui/meta/state/MainScreenData.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

namespace Tweens = Engine::Tweens;

// The bar's anchored height when it is out of view; shown, it rests at 0.
constexpr float HiddenY = -500;
/// What a tile shows legibly.
constexpr std::int64_t MostOnTile = 999;
constexpr std::int64_t MostRevenges = 99;

}  // namespace

MainScreenBottomView::MainScreenBottomView(Look look) : _look(std::move(look)) {}

// Request is the signal to fire if the player owns at least one of the item; with none, the signal
// about insufficient funds goes out instead.
template <class Request>
void MainScreenBottomView::Spend(Item item, int owned) {
    // A second click finds the lock of the first and does nothing, so one attack or raid is
    // requested at a time.
    if (_mainScreenData->State() != MainScreenState::Default || _mainScreenData->Lock() != MainScreenLock::None) return;

    // Taken before either signal is fired, so that a handler running within Fire already finds the
    // screen locked.
    _mainScreenData->PerformLock(MainScreenLock::AttackRaid);
    if (owned < 1) {
        _signalBus->Fire(InsufficientFundsSignal{item});
    } else {
        _signalBus->Fire<Request>();
    }
}

void MainScreenBottomView::Initialize(Engine::SignalBus& signalBus, MyUserData& userData,
                                      ConstructionManager& constructionManager, MainScreenData& mainScreenData) {
    _signalBus = &signalBus;
    _userData = &userData;
    _constructionManager = &constructionManager;
    _mainScreenData = &mainScreenData;

    Follow(AttackButton().OnClick, [this] { Spend<AttackRequestSignal>(Item::Attack, _userData->AttackCount); });
    Follow(RaidButton().OnClick, [this] { Spend<RaidRequestSignal>(Item::Raid, _userData->RaidCount); });
    // The revenge button only asks for a list, so it needs neither the count nor the lock.
    Follow(RevengeButton().OnClick, [this] { _signalBus->Fire<ActiveRevengeListRequestSignal>(); });
    ShowBadge(userData.ActiveRevengeCount());
}

void MainScreenBottomView::OnMainScreenStatusRefresh(const MainScreenStatusRefreshSignal& signal) {
    if (signal.Status == MainScreenStatus::Attack) RefreshAttacks();
    if (signal.Status == MainScreenStatus::Raid) RefreshRaids();
    if (signal.Status == MainScreenStatus::Revenge) RefreshRevenges();
}

void MainScreenBottomView::OnActiveConstructionAmountChange(const ActiveConstructionAmountChangedSignal& signal) {
    _hasActiveConstructions = signal.Amount > 0;
    RefreshVisibility();
}

void MainScreenBottomView::OnActiveRevengeCountChange(const ActiveRevengeCountSignal&) {
    // The signal's text is the model's number, which the badge bounds before it shows it.
    ShowBadge(_userData->ActiveRevengeCount());
}

void MainScreenBottomView::OnAttackRaidConfirmed() {
    // The counts are refreshed before the lock opens, so the next click is made with the new
    // numbers on show.
    RefreshCounts();
    _mainScreenData->Unlock();
}

void MainScreenBottomView::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State == ConnectionState::Connected) RefreshCounts();
}

void MainScreenBottomView::RefreshCounts() {
    RefreshAttacks();
    RefreshRaids();
    RefreshRevenges();
}

void MainScreenBottomView::RefreshAttacks() {
    ShowCount(_look.Attack, _userData->AttackCount, _idleAttackTween);
}

void MainScreenBottomView::RefreshRaids() {
    ShowCount(_look.Raid, _userData->RaidCount, _idleRaidTween);
}

void MainScreenBottomView::RefreshRevenges() {
    const std::int64_t shown = SkerrowViewUtils::ShownCount(_userData->Revenge.Amount(), MostRevenges);
    _look.Revenge.Count->SetText(Base::Format("{0}/{1}", shown, RevengeView::MaxRevenges));
}

void MainScreenBottomView::RefreshVisibility() {
    const MainScreenState state = _mainScreenData->State();
    // Set before the early return below, since the state can change while the bar stays where it
    // is. During the theme reward the bar is visible but its buttons don't respond.
    for (Engine::Button* button : {&AttackButton(), &RaidButton(), &RevengeButton()}) {
        button->SetInteractable(state == MainScreenState::Default);
    }

    // Either the last signalled amount or the manager's own answer is enough to hide the bar.
    const bool isBuilding = _hasActiveConstructions || _constructionManager->HasActiveConstructions();
    const bool shown =
        !isBuilding && (state == MainScreenState::Default || state == MainScreenState::ClaimThemeRewardFlow);
    // Stores the new value and stops if it is the old one, so repeated refreshes don't restart the
    // slide.
    if (std::exchange(_shown, shown) == shown) return;

    Engine::RectTransform& bar = Engine::RectTransform::Of(Object());
    _tween = Tweens::MoveAnchored(bar, Engine::Axis::Y, shown ? 0 : HiddenY, 0.5f).Start(*this);
}

void MainScreenBottomView::ShowCount(const CountButton& button, int count, Engine::OwnedTween& idleTween) {
    const std::int64_t shown = SkerrowViewUtils::ShownCount(count, MostOnTile);
    button.Count->SetText(Base::ToString(shown));

    Engine::Transform& tile = button.Button->Transform();
    // A tween killed halfway leaves the tile squashed, for example at 1.05 by 0.9, so the scale is
    // reset before a new loop starts or the tile stays still at 0.
    idleTween.Kill();
    tile.SetLocalScale(Engine::Vector3::One);
    if (shown == 0) return;

    // One round takes 1.3 seconds: 0.3 to squash the tile and 1 to spring back.
    idleTween = Engine::Sequence()
                    .Append(Tweens::Scale(tile, {1.05f, 0.9f, 1}, 0.3f))
                    .Append(Tweens::Scale(tile, Engine::Vector3::One, 1).SetEase(Engine::Ease::OutElastic))
                    .LoopForever()
                    .Start(*this);
}

// The number's parent is the badge, so at 0 the whole badge disappears and not just its text.
void MainScreenBottomView::ShowBadge(int count) {
    const std::int64_t shown = SkerrowViewUtils::ShownCount(count, SkerrowViewUtils::MostOnBadge);
    _look.RevengeBadgeText->SetLiteral(Base::ToString(shown));
    _look.RevengeBadgeText->Transform().Parent()->Object().SetActive(shown != 0);
}

}  // namespace Skerrow::Game::Views
