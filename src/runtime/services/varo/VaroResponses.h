#pragma once

#include "runtime/services/ServiceClientResult.h"
#include "runtime/services/varo/VaroTypes.h"

/// Reads the experiment service's answers. Whatever is wrong with one becomes a failed result.
namespace Korvane::Kdk::Services::Varo::VaroResponses {

AssignmentsResult ReadAssignments(const Common::JsonResult& content);
LogEventsResult ReadLoggedEvents(const Common::JsonResult& content);

}  // namespace Korvane::Kdk::Services::Varo::VaroResponses
