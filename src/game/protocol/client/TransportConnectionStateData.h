#pragma once

#include <set>

#include "base/Clock.h"
#include "base/Event.h"

namespace Skerrow::Network::Socket {

/// The keep-alive: it judges the connection by how long the server has been silent.
class TransportConnectionStateData {
public:
    enum class State { Stable, AwaitingPing, Slow, Disconnect };

    static constexpr Base::TimeSpan PingInterval = Base::TimeSpan::FromSeconds(5);
    static constexpr Base::TimeSpan LagInterval = Base::TimeSpan::FromSeconds(10);
    static constexpr Base::TimeSpan DisconnectInterval = Base::TimeSpan::FromSeconds(20);

    Base::Event<State> StateChange;

    /// Starts the silence anew.
    void Reset();
    void Tick();

    /// Silence does not count while any source is pausing.
    void Pause(const void* source);
    void Unpause(const void* source);

private:
    void SetState(State state);

    std::set<const void*> _pauseSources;
    // The steady clock, so that a change of the device's time drops no connection.
    Base::TimeSpan _lastActivityTime = Base::Clock::Steady();
    State _currentState = State::Stable;
};

}  // namespace Skerrow::Network::Socket
