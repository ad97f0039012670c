#pragma once

#include "base/DateTime.h"
#include "core/device/DeviceKinds.h"
#include "runtime/services/Identifiers.h"
#include "tracking/model/Taxonomy.h"
#include "tracking/model/TrackApi.h"
#include "tracking/model/TrackEnums.h"

// What the arguments of calls are made of. They are filled by designated initialisers, and what is omitted is not sent;
// a call that is given no time is stamped with the time at which it is written.

namespace Korvane::Kdk::Services::Track {

// A list that is given is sent, even when it is empty.
using KidList = std::optional<std::vector<Common::Kid>>;
using PidList = std::optional<std::vector<Common::Pid>>;

}  // namespace Korvane::Kdk::Services::Track
