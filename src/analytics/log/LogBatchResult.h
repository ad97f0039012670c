#pragma once

#include <string>
#include <vector>

#include "base/Task.h"
#include "core/results/Result.h"

namespace Korvane::Kdk::Services::Log {

using Core::ErrorHandling::Result;

/// The outcome of a batch. A success holds one result for each entry or metric, in order.
struct LogBatchResult : Result<> {
    explicit LogBatchResult(std::vector<Result<>> entryResults) : EntryResults(std::move(entryResults)) {}
    explicit LogBatchResult(std::string message, Core::ErrorHandling::OptionalErrorInfo<> innerError = {},
                            std::exception_ptr exception = nullptr);

    std::vector<Result<>> EntryResults;
};

using LogTask = Base::Task<Result<>>;
using LogBatchTask = Base::Task<LogBatchResult>;

/// Whether a finished batch got through as a whole. One that faulted or was canceled did not.
bool IsDelivered(const LogBatchTask& task);

namespace Extensions {
/// Marks the results of a delivered batch's entries as checked.
void IgnoreErrors(const LogBatchTask& task);
}  // namespace Extensions

}  // namespace Korvane::Kdk::Services::Log
