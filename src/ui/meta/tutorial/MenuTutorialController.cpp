#include "ui/meta/tutorial/MenuTutorialController.h"

#include <limits>

#include "engine/di/SignalBus.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/islands/ConstructionFlow.h"
#include "game/model/rewards/RewardsData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/building/BuildPanel.h"
#include "ui/meta/building/ConstructionView.h"
#include "ui/meta/building/DecorPrice.h"
#include "ui/meta/building/IslandSignsManager.h"
#include "ui/meta/carousel/MainScreenIslandsView.h"
#include "ui/meta/hud/MainScreenBottomView.h"
#include "ui/meta/hud/MainScreenPlayButtonView.h"
#include "ui/meta/hud/MainScreenStartView.h"
#include "ui/meta/hud/MainScreenStatusView.h"
#include "ui/meta/islands/IslandView.h"
#include "ui/meta/islands/IslandViewsManager.h"
#include "ui/meta/themes/MainScreenThemeApplier.h"
#include "ui/toolkit/input/OffClickDetector.h"

namespace Skerrow::Game::Controllers::Tutorial {

namespace {

using Engine::Routine;
using Engine::WaitSeconds;
using Engine::WaitUntil;
using enum QuenbyExpression;

constexpr int TaughtSlot = 0;
/// The host first stands between the banner and the build sign, and later below the decor that she praises.
constexpr float HostRiseOverSign = -40;
constexpr float HostRiseUnderDecor = -140;

}  // namespace

MenuTutorialController::MenuTutorialController(TutorialOverlay& overlay, TutorialMainScreen& screen,
                                               TutorialData& tutorialData, MyUserData& myUserData,
                                               RewardsData& rewardsData, IslandDefinitionData& islandDefinitionData,
                                               LoadingData& loadingData, ConnectionData& connectionData,
                                               Engine::SignalBus& signalBus)
    : _overlay(overlay),
      _screen(screen),
      _tutorialData(tutorialData),
      _myUserData(myUserData),
      _rewardsData(rewardsData),
      _islandDefinitionData(islandDefinitionData),
      _loadingData(loadingData),
      _connectionData(connectionData),
      _signalBus(signalBus) {}

void MenuTutorialController::Initialize() {
    const TutorialState state = _tutorialData.State();
    if (state == TutorialState::FirstTime || state == TutorialState::FirstTimeMainMenuOnly) {
        _script = Tutorial().Start(_overlay.Runner);
    } else {
        End();
    }
}

void MenuTutorialController::Dispose() {
    CutTies();
    if (!_script.IsRunning()) return;
    _script.Stop();
    _loadingData.EndLoading(this);
}

// Asked for again at once, a login that the server refuses straight away would go out every frame; one refused for
// good would go out for ever, and the player would never see why. The login error offers what moves on from there.
// A maintenance break ends by itself, and the lesson, which has nothing else to offer, waits it out at the same pace.
void MenuTutorialController::OnConnectionError(const ConnectionErrorSignal& signal) {
    _isLoginOnHold = true;
    _loginRetry.Kill();
    if (IsRetriedByItself(signal.Error) || signal.Error == ConnectionError::Maintenance) {
        _loginRetry =
            Engine::Tweens::DelayedCall(LoginRetrySeconds, [this] { _isLoginOnHold = false; }).Unscaled().Start(*this);
    }
}

void MenuTutorialController::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    // Only the taught slot, and only during its lesson: later lessons have the hand point at what they ask for. The
    // lesson ends with the player's confirmation, not with the panel's slide: a login meanwhile may send the build
    // again, and that one is paid for where it is made.
    ConstructionFlow& flow = *signal.ConstructionFlow;
    if (!_script.IsRunning() || !_isTeachingBuild || _buildProgress == BuildProgress::Built ||
        flow.DecorIndex != TaughtSlot) {
        return;
    }

    if (flow.FlowState() == ConstructionFlowState::SelectionPending && flow.SkinSelection() > 0) {
        _buildProgress = BuildProgress::SkinChosen;
        PointAtConfirmButton();
    } else if (flow.FlowState() == ConstructionFlowState::WaitingForConfirmation) {
        CompleteBuild(flow);
    }
}

void MenuTutorialController::OnConstructionAnswered(const ConstructionAnsweredSignal& signal) {
    if (!signal.IsRepair) _lessonBuild.reset();
}

void MenuTutorialController::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State != ConnectionState::Connected) return;
    _isLoginOnHold = false;
    _loginRetry.Kill();

    // The login has just told what the server has. An empty slot means that the request was lost on the way, and the
    // lesson, which has shown and praised the build, makes it once more. A full one means that only the answer was.
    if (!_lessonBuild) return;
    const IslandPtr island = _myUserData.CurrentIsland();
    if (!island || island->Id != _lessonBuild->IslandId || !island->HasSlot(TaughtSlot)) return;
    if (island->Decors.at(TaughtSlot) != 0) {
        _lessonBuild.reset();
        return;
    }

    const auto flow = std::make_shared<ConstructionFlow>(island, TaughtSlot);
    flow->SetSkinSelection(_lessonBuild->Skin);
    flow->SetFlowState(ConstructionFlowState::WaitingForConfirmation);
    _signalBus.Fire(ConstructionFlowStateChangeSignal{flow});
    ApplyBuild(*flow);
    _signalBus.Fire(ConstructionFlowStateChangeSignal{flow});
    // The star is won once, and the lesson announces it. Once that is done, the login has put the server's count on
    // the top bar, which lacks this star until the answer comes, so the bar only gets it back.
    if (_hasShownStar) _signalBus.Fire<IncrementStarSignal>();
}

// A device that has lost its nickname may log in to an old account. A lesson that this cannot pay for is left out.
Routine MenuTutorialController::Tutorial() {
    StripScreen();
    _overlay.Dimmer.SetCanvas(_screen.Canvas);
    _overlay.Host.SetRise(HostRiseOverSign);

    _tutorialData.SetCurrentStep(TutorialStep::Building);
    co_await LoadIsland();
    co_await PresentIsland();
    // A lost connection cancels the build, which is then asked for again.
    while (_buildProgress != BuildProgress::Built && CanBuild()) {
        co_await TeachBuilding();
        co_await WaitUntil([this] { return EnsureConnected() && !IsLoading(); });
    }
    _overlay.Host.SetRise(HostRiseUnderDecor);
    if (_buildProgress == BuildProgress::Built) co_await ShowStar();

    _tutorialData.SetCurrentStep(TutorialStep::Attack);
    if (_myUserData.AttackCount > 0) co_await TeachAttack();

    _tutorialData.SetCurrentStep(TutorialStep::PlayButton);
    co_await PointAtPlay();

    // The search normally ends at a table. Should it end or break off otherwise, the player needs the buttons back.
    Follow(_loadingData.OnLoadingStateChange, [this](LoadingState state) {
        if (state == LoadingState::Unloading) RestoreScreen();
    });
    Keep(_signalBus.Subscribe<ConnectionStateChangeSignal>([this](const auto&) { RestoreScreen(); }));
    End();
}

Routine MenuTutorialController::LoadIsland() {
    _loadingData.BeginLoading(this);
    if (_myUserData.Name().empty()) _myUserData.SetName(MyUserData::GenerateRandomNickname());
    co_await WaitSeconds(1);
    co_await WaitUntil([this] { return EnsureConnected(); });

    _screen.Carousel.Object().SetActive(true);
    co_await WaitUntil([this] { return _screen.Carousel.LoadedIslandCount() == std::ssize(_myUserData.Islands); });
    _loadingData.EndLoading(this);
}

Routine MenuTutorialController::PresentIsland() {
    Engine::GameObject& banner = _screen.Theme.IslandBanner().Object();
    _overlay.Dimmer.Dim(IslandView());
    banner.SetActive(true).Transform().SetLocalScale(Engine::Vector3::Zero);
    co_await WaitSeconds(1);

    _overlay.Dimmer.Dim(IslandView(), banner);
    const Engine::TweenHandle unfurling = Engine::Tweens::Scale(banner.Transform(), Engine::Vector3::One, 1)
                                              .SetEase(Engine::Easing::OutElastic(1, 1))
                                              .Start(banner);
    co_await WaitUntil([&] { return !unfurling.IsActive(); });
    co_await WaitSeconds(1);
}

Routine MenuTutorialController::TeachBuilding() {
    Views::BuildPanel& panel = _screen.BuildPanel;
    const Engine::Handle<Views::BuildSignView> sign = SignOf(TaughtSlot);
    _buildProgress = BuildProgress::None;
    _isTeachingBuild = true;
    panel.OffClickDetector().SetEnabled(false);

    _screen.Signs.SetBuildSignsState(false);
    sign->Object().SetActive(true);
    _overlay.Hand.ShowPinch(sign->Transform().Position(), {10, 50});
    _overlay.Host.Show(HostY, "HELP ME BUILDING THE ISLAND.", Explaining);
    _overlay.Dimmer.Dim(IslandView(), panel, _screen.Status.CoinDisplay());
    co_await WaitUntil([&] { return panel.Object().IsActive() || IsLoading(); });

    _screen.Status.CoinDisplay().SetActive(true);
    _overlay.Host.Hide();
    _overlay.Hand.Hide();
    if (sign) sign->SetEnabled(false);
    co_await WaitSeconds(1);

    // A quick player has chosen while the panel was still sliding, and the hand was left behind.
    if (_buildProgress == BuildProgress::SkinChosen) PointAtConfirmButton();
    if (_buildProgress == BuildProgress::None) panel.SetButtonsToBlinking();
    co_await WaitUntil([&] { return !panel.Object().IsActive(); });

    // The sign is pooled, and will stand on other slots.
    if (sign) sign->SetEnabled(true);
    panel.OffClickDetector().SetEnabled(true);
    _overlay.Hand.Hide();
    _isTeachingBuild = false;
    co_await Engine::NextFrame();
}

Routine MenuTutorialController::ShowStar() {
    const Engine::Scene& scene = _screen.Carousel.Object().Scene();
    const auto* works = scene.FindComponent<Views::ConstructionView>(Engine::Search::ActiveOnly);
    _overlay.Dimmer.Dim(IslandView(), works, _screen.Status);
    _signalBus.Fire(StarGainSignal{.SourceIsland = _myUserData.CurrentIsland(), .SourceDecorNo = TaughtSlot});
    _hasShownStar = true;
    co_await WaitSeconds(Views::ConstructionView::TotalDuration);

    _screen.Status.StarDisplay().SetActive(true);
    co_await WaitSeconds(1.5f);
    co_await _overlay.Say(0.6f, "WELL DONE!\nEACH DECORATION EARNS YOU A STAR.", Happy);
    co_await _overlay.Message.TapToContinue(TapPromptY);
}

Routine MenuTutorialController::TeachAttack() {
    Engine::Button& attack = _screen.Bottom.AttackButton();
    attack.Object().SetActive(true);

    // One loading leads to the other player's island, and a second one back. One that only reconnects does not count.
    const int attacks = _myUserData.AttackCount;
    do {
        _overlay.Dimmer.Dim(attack);
        _overlay.Host.Show(0.3f, "A REWARD FOR YOU,\nLET'S TRY IT!", Happy);
        _overlay.Hand.ShowPinch(attack.RectTransform().WorldPoint(), {50, -10});
        co_await WaitUntil([this] { return IsLoading(); });

        _overlay.Host.Hide();
        _overlay.Hand.Hide();
        _overlay.Dimmer.UnDim();
        co_await WaitUntil([this] { return !IsLoading(); });
    } while (_myUserData.AttackCount >= attacks);
    co_await WaitUntil([this] { return _loadingData.State() == LoadingState::Loading; });

    // From here on the start button is in sight, and a player may press it before the lesson points at it.
    _screen.Play.Object().SetActive(true);
    attack.SetInteractable(false);
    co_await WaitUntil([this] { return !IsLoading() || IsSearching(); });
    co_await WaitUntil([this] { return !_rewardsData.GetFirstReward() || IsSearching(); });
}

Routine MenuTutorialController::PointAtPlay() {
    Engine::Button& start = _screen.Play.PlayCancelButton();
    if (!IsSearching()) {
        _screen.Play.Object().SetActive(true);
        _overlay.Dimmer.Dim(_screen.Play);
        _overlay.Hand.ShowPinch(start.RectTransform().WorldPoint());
        _overlay.Host.Show(0.6f, "START TO EARN\nMORE REWARDS.", Happy);
        co_await WaitUntil([this] { return IsLoading() && _loadingData.State() != LoadingState::Unloading; });
    }

    Hide(start.Object());
    Hide(_screen.Starts.Object());
    _overlay.Dimmer.UnDim();
    _overlay.Host.Hide();
}

void MenuTutorialController::StripScreen() {
    const Views::MainScreenStatusView& status = _screen.Status;
    const Views::MainScreenBottomView& bottom = _screen.Bottom;

    Hide(_screen.Carousel.Object());
    _screen.Carousel.SetInputLock(true);
    // Only the lesson shows a sign, even when a new login spawns the islands again.
    _screen.Signs.SetBuildSignsState(false);
    Hide(_screen.Theme.IslandBanner().Object());
    Hide(_screen.Play.Object());
    for (Engine::GameObject* display : {&status.CoinDisplay(), &status.StarDisplay(), &status.DefenceDisplay()}) {
        Hide(*display);
    }
    for (const Engine::Button* button :
         {&status.MenuButton(), &status.NewsButton(), &status.MerrinsGiftButton(), &status.MapButton(),
          &status.LeaderboardButton(), &bottom.AttackButton(), &bottom.RaidButton(), &bottom.RevengeButton()}) {
        Hide(button->Object());
    }
}

void MenuTutorialController::Hide(Engine::GameObject& object) {
    _hidden.emplace_back(object.SetActive(false));
}

void MenuTutorialController::RestoreScreen() {
    CutTies();
    for (const Engine::Handle<Engine::GameObject>& object : std::exchange(_hidden, {})) object->SetActive(true);
    _screen.Signs.SetBuildSignsState(true);
    _screen.Carousel.SetInputLock(false);
    _screen.Bottom.AttackButton().SetInteractable(true);
}

void MenuTutorialController::PointAtConfirmButton() {
    _overlay.Hand.ShowPinch(_screen.BuildPanel.GetConfirmButtonTransform().WorldPoint(), {40, -10});
}

void MenuTutorialController::CompleteBuild(ConstructionFlow& flow) {
    // The request is on its way too, but the lesson does not wait for its answer.
    _buildProgress = BuildProgress::Built;
    _lessonBuild = LessonBuild{.IslandId = flow.Island->Id, .Skin = flow.SkinSelection()};
    _overlay.Hand.Hide();
    ApplyBuild(flow);
}

void MenuTutorialController::ApplyBuild(ConstructionFlow& flow) {
    flow.Island->Decors.at(flow.DecorIndex) = flow.SkinSelection();
    flow.SetFlowState(ConstructionFlowState::Succeeded);
    _myUserData.Coins -= PriceOf(*flow.Island, flow.DecorIndex);
    // The star is counted as the server will count it, so that the top bar takes it when it lands, answer or not.
    if (_myUserData.Stars < std::numeric_limits<std::int64_t>::max()) ++_myUserData.Stars;
    _signalBus.Fire(MainScreenStatusRefreshSignal{MainScreenStatus::Coin});
}

void MenuTutorialController::End() {
    _tutorialData.SetCurrentStep(TutorialStep::End);
    _tutorialData.SetState(TutorialState::Inactive);
}

bool MenuTutorialController::EnsureConnected() {
    // A refused sign-up has forgotten the name, which this login would send as it is; the player's new try gives one.
    if (_connectionData.State() == ConnectionState::NotConnected && !_isLoginOnHold) {
        _connectionData.SetState(ConnectionState::Connecting);
    }
    return _connectionData.State() == ConnectionState::Connected;
}

bool MenuTutorialController::CanBuild() const {
    return SignOf(TaughtSlot) && _myUserData.Coins >= PriceOf(*_myUserData.CurrentIsland(), TaughtSlot);
}

int MenuTutorialController::PriceOf(const Island& island, int decorIndex) const {
    return Views::DecorPrice(_islandDefinitionData, island, decorIndex, false).value_or(0);
}

bool MenuTutorialController::IsLoading() const {
    return _loadingData.State() != LoadingState::NotLoading;
}

bool MenuTutorialController::IsSearching() const {
    return _screen.Play.State() == Views::MainScreenPlayButtonState::Matchmaking;
}

const Views::IslandView* MenuTutorialController::IslandView() const {
    return _screen.Islands.GetIslandView(_myUserData.CurrentIsland());
}

Views::BuildSignView* MenuTutorialController::SignOf(int decorIndex) const {
    return _screen.Signs.GetBuildSign(_myUserData.CurrentIsland(), decorIndex);
}

}  // namespace Skerrow::Game::Controllers::Tutorial
