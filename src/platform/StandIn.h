#pragma once

#include <functional>

#include "base/Owner.h"

namespace Platform {

/// The base of what takes an outside SDK's place on the desktop. A stand-in sends nothing anywhere; its public fields
/// script it and show what it was asked.
class StandIn : protected Base::Owner {
protected:
    /// Runs the answer on the next frame, as an SDK never answers inside the call that asks.
    void Later(std::function<void()> answer);
};

}  // namespace Platform
