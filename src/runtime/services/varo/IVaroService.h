#pragma once

#include <vector>

#include "base/Task.h"
#include "runtime/services/Identifiers.h"
#include "runtime/services/varo/VaroTypes.h"

namespace Korvane::Kdk::Services::Varo {

/// The experiment service. A `user` is named under internal authentication, and only then.
class IVaroService {
public:
    virtual ~IVaroService() = default;

    virtual Base::Task<AssignmentsResult> Assignments(const std::vector<std::string>& experiments,
                                                      const std::optional<TextMap>& attributes = {},
                                                      std::optional<Common::Kid> user = {},
                                                      VaroEnvironment environment = VaroEnvironment::Production,
                                                      bool includeGamewideExperiments = false) = 0;

    virtual Base::Task<LogEventsResult> LogEvents(const std::vector<VaroEvent>& events,
                                                  std::optional<Common::Kid> user = {},
                                                  VaroEnvironment environment = VaroEnvironment::Production) = 0;
};

using VaroServiceBase = IVaroService;

}  // namespace Korvane::Kdk::Services::Varo
