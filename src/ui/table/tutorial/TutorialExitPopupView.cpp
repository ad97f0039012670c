/*
 * Asks the opening question and turns the answer into a signal. Show darkens the table, lets the
 * host speak, then reveals the buttons and waits. Both answers hide the popup, which is what lets
 * the waiting routine go on and dismiss the host.
 */
#include "ui/table/tutorial/TutorialExitPopupView.h"

#include "engine/di/SignalBus.h"
#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "game/model/app/DeploymentSettings.h"
#include "game/model/app/SceneData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/signals/TutorialSignals.h"
#include "ui/table/tutorial/TutorialDimmerView.h"
#include "ui/table/tutorial/TutorialQuenbyView.h"

namespace Skerrow::Game::Views::Tutorial {

TutorialExitPopupView::TutorialExitPopupView(Look look) : _look(std::move(look)) {}

void TutorialExitPopupView::Initialize(TutorialQuenbyView& host, TutorialDimmerView& dimmer, SceneData& sceneData,
                                       TutorialData& tutorialData, Engine::SignalBus& signalBus,
                                       DeploymentSettings& settings) {
    _host = &host;
    _dimmer = &dimmer;
    _sceneData = &sceneData;
    _tutorialData = &tutorialData;
    _signalBus = &signalBus;

    Follow(_look.YesButton->OnClick, [this] { Accept(); });
    Follow(_look.NoButton->OnClick, [this] { ExitTutorial(); });
    Follow(_look.TermsOfService->OnClick, [&settings] { Engine::Host::Current().OpenUrl(settings.TermsOfServiceUrl); });
    Follow(_look.PrivacyPolicy->OnClick, [&settings] { Engine::Host::Current().OpenUrl(settings.PrivacyPolicyUrl); });
    Object().SetActive(false);
}

Engine::Routine TutorialExitPopupView::Show() {
    _dimmer->Dim();
    _host->Show(0.5f, _host->ResizeText("HI, I AM MERRIN\nDO YOU WANT ME\nTO TEACH YOU\nHOW TO PLAY SKERROVIX?", 0.83f),
                QuenbyExpression::Explaining);
    // The buttons stay hidden until the host has finished, so no answer can come before the
    // question.
    co_await Engine::WaitUntil([this] { return _host->AreAnimationsComplete(); });

    Object().SetActive(true);
    // Being inactive is the only sign of an answer here, so any new way to answer must hide the
    // object too.
    co_await Engine::WaitUntil([this] { return !Object().IsActive(); });
    _host->Hide();
}

void TutorialExitPopupView::ExitTutorial() {
    Object().SetActive(false);
    // This state is still an active one, so TutorialController keeps the Tutorial scene loaded
    // across the switch to the main menu.
    _tutorialData->SetState(TutorialState::FirstTimeMainMenuOnly);
    _sceneData->SwitchScene(SceneType::MainMenu);
    _signalBus->Fire(TutorialPopupResultSignal{.Skip = true});
}

// Accepting changes neither state nor scene; the signal alone carries the answer.
void TutorialExitPopupView::Accept() {
    _signalBus->Fire(TutorialPopupResultSignal{.Skip = false});
    Object().SetActive(false);
}

}  // namespace Skerrow::Game::Views::Tutorial
