/*
 * Wipes the preferences and the player's name, then signals for the transport client to
 * disconnect; Initialize must come before Disconnect.
 */
#include "shell/flow/PrototypeDisconnectHolder.h"

#include "engine/di/SignalBus.h"
#include "engine/host/Host.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/user/UserData.h"

namespace Skerrow::Game::Controllers {

void PrototypeDisconnectHolder::Initialize(Engine::SignalBus& signalBus, UserData& userData) {
    _signalBus = &signalBus;
    _userData = &userData;
}

void PrototypeDisconnectHolder::Disconnect() {
    Engine::Host::Current().Preferences().DeleteAll();
    // Emptied before the signal goes out, so its receivers no longer find the old name.
    _userData->SetName("");
    _signalBus->Fire<DisconnectTransportClientSignal>();
}

}  // namespace Skerrow::Game::Controllers
