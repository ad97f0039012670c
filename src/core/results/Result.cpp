#include "core/results/Result.h"

#include <mutex>

#include "core/util/StackTrace.h"

namespace Korvane::Core::ErrorHandling {
namespace {

std::atomic<bool> trackAllResults = false;
std::mutex trackingMutex;
std::vector<UncheckedErrorEventArgs> createdResults;

void Track(const Result<>& result) {
    if (!trackAllResults) return;
    UncheckedErrorEventArgs entry{result, Util::CaptureStackTrace()};
    std::lock_guard lock(trackingMutex);
    createdResults.push_back(std::move(entry));
}

std::vector<UncheckedErrorEventArgs> TakeTracked() {
    std::lock_guard lock(trackingMutex);
    return std::exchange(createdResults, {});
}

}  // namespace

Result<>::Result() {
    Track(*this);
}

Result<>::Result(ErrorHandling::ErrorInfo<> errorInfo) : _errorInfo(std::move(errorInfo)) {
    Track(*this);
    AnyError().Raise({*this});
}

Result<> Result<>::Error(ErrorObject error, std::optional<std::string> message, OptionalErrorInfo<> innerError,
                         std::exception_ptr exception) {
    return Result(
        ErrorHandling::ErrorInfo<>(std::move(error), std::move(message), std::move(innerError), std::move(exception)));
}

bool Result<>::IsSuccessful() const {
    PreventUncheckedError();
    return PeekSuccessful();
}

const OptionalErrorInfo<>& Result<>::ErrorInfo() const {
    PreventUncheckedError();
    return _errorInfo;
}

const ErrorObject& Result<>::ErrorValue() const {
    return Preconditions::False(PeekSuccessful()) ? ErrorInfo()->Error() : Detail::DefaultValue<ErrorObject>();
}

std::string Result<>::ToString() const {
    return _errorInfo ? Base::Format("Error: {0}", *_errorInfo) : "Success";
}

const Result<>& Result<>::ResetErrorCheck() const {
    *_errorChecked = false;
    return *this;
}

Base::Event<const ResultEventArgs&>& Result<>::AnyError() {
    static Base::Event<const ResultEventArgs&> event;
    return event;
}

bool Result<>::TrackAllResults() {
    return trackAllResults;
}

void Result<>::SetTrackAllResults(bool track) {
    trackAllResults = track;
}

std::vector<Result<>> Result<>::DrainTrackedResults() {
    std::vector<Result> results;
    for (const UncheckedErrorEventArgs& entry : TakeTracked()) {
        if (!entry.Result.PeekSuccessful() && !entry.Result.IsErrorChecked()) UncheckedError().Raise(entry);
        results.push_back(entry.Result);
    }
    return results;
}

Base::Event<const UncheckedErrorEventArgs&>& Result<>::UncheckedError() {
    static Base::Event<const UncheckedErrorEventArgs&> event;
    return event;
}

std::string UncheckedErrorEventArgs::ToString() const {
    return Base::Format("[Result: {0}, Stack trace on creation: \n{1}]", Result, StackTrace);
}

}  // namespace Korvane::Core::ErrorHandling
