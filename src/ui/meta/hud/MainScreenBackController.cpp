/*
 * Hands the back key to the first thing that is open, in a fixed order, and asks the host to quit
 * only when nothing is open and no lesson runs. The subscription made in the constructor lasts
 * until Dispose or the controller's destruction cuts it.
 */
#include "ui/meta/hud/MainScreenBackController.h"

#include "engine/host/Host.h"
#include "game/model/app/TutorialData.h"
#include "ui/meta/building/BuildPanel.h"
#include "ui/meta/friends/ChallengeInvitationView.h"
#include "ui/meta/map/MapView.h"

namespace Skerrow::Game::Controllers {

MainScreenBackController::MainScreenBackController(Helpers::SceneUtilities::ApplicationEventHandler& events,
                                                   Tarnwick::Popups::PopupManager& popupManager,
                                                   Views::ChallengeInvitationView& challengeNotice,
                                                   Views::BuildPanel& buildPanel, Views::MapView& map,
                                                   TutorialData& tutorialData)
    : _popupManager(popupManager),
      _challengeNotice(challengeNotice),
      _buildPanel(buildPanel),
      _map(map),
      _tutorialData(tutorialData) {
    Follow(events.AndroidBack, [this] { OnBack(); });
}

// Mirrors the conditions of OnBack without acting, so a new step there needs its clause here. With
// everything closed but a lesson running, this is false and OnBack does nothing.
bool MainScreenBackController::WouldQuit() const {
    return !(_challengeNotice && _challengeNotice->Shown()) && _popupManager.ChainCount() <= 0 &&
           !(_buildPanel && _buildPanel->IsOpen()) && !(_map && _map->IsOpen()) &&
           _tutorialData.State() == TutorialState::Inactive;
}

void MainScreenBackController::OnBack() {
    // The notice drops in over everything else, and the panels lie under the popups that they open.
    if (_challengeNotice && _challengeNotice->Shown()) return _challengeNotice->Decline();
    if (_popupManager.ChainCount() > 0) {
        _popupManager.Back();
        return;
    }
    // The handles are tested before use, since a view may already be destroyed.
    if (_buildPanel && _buildPanel->IsOpen()) return _buildPanel->Back();
    if (_map && _map->IsOpen()) return _map->Close();
    if (_tutorialData.State() == TutorialState::Inactive) Engine::Host::Current().RequestQuit();
}

}  // namespace Skerrow::Game::Controllers
