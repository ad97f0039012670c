#pragma once

#include "base/Owner.h"
#include "engine/scene/Handle.h"
#include "game/foundation/ApplicationEventHandler.h"
#include "game/model/Forward.h"
#include "ui/toolkit/popups/PopupManager.h"

namespace Skerrow::Game::Views {
class BuildPanel;
class ChallengeInvitationView;
class MapView;
}  // namespace Skerrow::Game::Views

namespace Skerrow::Game::Controllers {

/// On the main screen the back key closes what is open, the topmost first, and quits when nothing is. The lesson on
/// the main screen answers only what it asks for, so during it the key never quits.
class MainScreenBackController : private Base::Owner {
public:
    MainScreenBackController(Helpers::SceneUtilities::ApplicationEventHandler& events,
                             Tarnwick::Popups::PopupManager& popupManager,
                             Views::ChallengeInvitationView& challengeNotice, Views::BuildPanel& buildPanel,
                             Views::MapView& map, TutorialData& tutorialData);

    /// The back key would quit now: no popup, panel, notice or map is open, and no lesson runs.
    bool WouldQuit() const;

    void Dispose() { CutTies(); }

private:
    void OnBack();

    Tarnwick::Popups::PopupManager& _popupManager;
    Engine::Handle<Views::ChallengeInvitationView> _challengeNotice;
    Engine::Handle<Views::BuildPanel> _buildPanel;
    Engine::Handle<Views::MapView> _map;
    TutorialData& _tutorialData;
};

}  // namespace Skerrow::Game::Controllers
