#pragma once

#include "analytics/log/LogBatchResult.h"
#include "runtime/services/ServiceClientResult.h"

/// Reads what the log endpoints answer. Both readers throw for an answer that lacks what it must hold.

namespace Korvane::Kdk::Services::Log::LogAnswers {

Result<> ReadResult(const Common::JsonResult& answer);
LogBatchResult ReadBatchResult(const Common::JsonResult& answer);

}  // namespace Korvane::Kdk::Services::Log::LogAnswers
