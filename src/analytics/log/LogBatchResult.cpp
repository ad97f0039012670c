/*
 * Builds failed batch outcomes and decides whether a finished batch got through.
 */
#include "analytics/log/LogBatchResult.h"

namespace Korvane::Kdk::Services::Log {

LogBatchResult::LogBatchResult(std::string message, Core::ErrorHandling::OptionalErrorInfo<> innerError,
                               std::exception_ptr exception)
    : Result(Core::ErrorHandling::ErrorInfo<>(nullptr, std::move(message), std::move(innerError), exception)) {}

bool IsDelivered(const LogBatchTask& task) {
    // The result is read only once the task is known to have succeeded; a faulted or canceled one
    // stops at the first test.
    return task.IsSucceeded() && task.Result().IsSuccessful();
}

void Extensions::IgnoreErrors(const LogBatchTask& task) {
    if (!IsDelivered(task)) return;
    for (const Result<>& result : task.Result().EntryResults) result.PreventUncheckedError();
}

}  // namespace Korvane::Kdk::Services::Log
