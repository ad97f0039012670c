/*
 * Passes the current host's focus, pause, quit and back events on to the handler's own events, one
 * for one, through handlers that the constructor registers with Follow.
 */
#include "game/foundation/ApplicationEventHandler.h"

#include "engine/host/Host.h"

namespace Skerrow::Helpers::SceneUtilities {

ApplicationEventHandler::ApplicationEventHandler() {
    Engine::Host& host = Engine::Host::Current();
    Follow(host.OnFocusChange, [this](bool hasFocus) { ApplicationFocus.Raise(hasFocus); });
    Follow(host.OnPauseChange, [this](bool isPaused) { ApplicationPause.Raise(isPaused); });
    Follow(host.OnQuit, [this] { ApplicationQuit.Raise(); });
    Follow(host.OnBack, [this] { AndroidBack.Raise(); });
}

}  // namespace Skerrow::Helpers::SceneUtilities
