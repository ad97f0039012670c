/*
 * Derives a state from the silence since the last Reset, and raises StateChange only when it
 * differs from the previous one. Silence is noticed only in Tick, which must therefore be called
 * regularly.
 */
#include "game/protocol/client/TransportConnectionStateData.h"

#include <utility>

namespace Skerrow::Network::Socket {

void TransportConnectionStateData::Reset() {
    _lastActivityTime = Base::Clock::Steady();
    SetState(State::Stable);
}

void TransportConnectionStateData::Tick() {
    // The limits are tested from the longest down: 12 seconds of silence pass 10 but not 20, which
    // gives Slow.
    const Base::TimeSpan silence = Base::Clock::Steady() - _lastActivityTime;
    if (!_pauseSources.empty()) {
        Reset();
    } else if (silence > DisconnectInterval) {
        SetState(State::Disconnect);
    } else if (silence > LagInterval) {
        SetState(State::Slow);
    } else if (silence > PingInterval) {
        SetState(State::AwaitingPing);
    }
}

void TransportConnectionStateData::Pause(const void* source) {
    _pauseSources.insert(source);
    Reset();
}

void TransportConnectionStateData::Unpause(const void* source) {
    if (_pauseSources.erase(source) > 0) Reset();
}

void TransportConnectionStateData::SetState(State state) {
    if (std::exchange(_currentState, state) != state) StateChange.Raise(state);
}

}  // namespace Skerrow::Network::Socket
