#pragma once

#include "base/Event.h"

namespace Korvane::Core::Util {

/// The periodic beat on which batchers and schedulers do their work.
class IHeartBeat {
public:
    virtual ~IHeartBeat() = default;

    virtual const Base::Event<>& HeartBeat() const = 0;

    /// Stops whatever drives the beat.
    virtual void Dispose() {}
};

}  // namespace Korvane::Core::Util
