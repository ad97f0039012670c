/*
 * Stores the connection state and announces real changes only. The new state is in place before
 * the signal fires, so handlers already see it.
 */
#include "game/model/app/ConnectionData.h"

#include <utility>

#include "engine/di/SignalBus.h"
#include "game/model/signals/ConnectionSignals.h"

namespace Skerrow::Game::Models::Data {

void ConnectionData::SetState(ConnectionState state) {
    const ConnectionState previous = std::exchange(_state, state);
    if (previous != state) _signalBus.Fire(ConnectionStateChangeSignal{.PreviousState = previous, .State = state});
}

}  // namespace Skerrow::Game::Models::Data
