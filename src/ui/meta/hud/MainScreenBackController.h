#pragma once

#include "base/Owner.h"
#include "engine/host/Host.h"
#include "game/foundation/ApplicationEventHandler.h"
#include "ui/toolkit/popups/PopupManager.h"

namespace Skerrow::Game::Controllers {

/// On the main screen the back key closes the top popup, and quits when there is none.
class MainScreenBackController : private Base::Owner {
public:
    MainScreenBackController(Helpers::SceneUtilities::ApplicationEventHandler& events,
                             Tarnwick::Popups::PopupManager& popupManager) {
        Follow(events.AndroidBack, [&popupManager] {
            if (popupManager.ChainCount() > 0) {
                popupManager.Back();
            } else {
                Engine::Host::Current().RequestQuit();
            }
        });
    }

    void Dispose() { CutTies(); }
};

}  // namespace Skerrow::Game::Controllers
