#pragma once

#include <functional>

#include "base/Owner.h"
#include "game/model/Forward.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views {

/// Starts the social network's login on behalf of a panel, and reports how it went for as long as the panel lives.
void StartFacebookLogin(Engine::SignalBus& signalBus, const Base::Owner& panel, From where,
                        std::function<void(bool loggedIn)> onEnd);

}  // namespace Skerrow::Game::Views
