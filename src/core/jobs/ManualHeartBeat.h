#pragma once

#include "core/jobs/IHeartBeat.h"

namespace Korvane::Core::Util {

/// A heartbeat that beats when it is pumped.
class ManualHeartBeat final : public IHeartBeat {
public:
    const Base::Event<>& HeartBeat() const override { return _heartBeat; }

    /// A handler that throws ends this beat, but never reaches the caller.
    void Pump() {
        try {
            _heartBeat.Raise();
        } catch (...) {
        }
    }

private:
    Base::Event<> _heartBeat;
};

}  // namespace Korvane::Core::Util
