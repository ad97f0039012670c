#pragma once

#include "runtime/services/KorvaneServiceResponse.h"
#include "runtime/services/compliance/ComplianceErrorData.h"

namespace Korvane::Kdk::Services::Compliance::ComplianceServiceUtils {

/// Reads the envelope of the answer, whatever its HTTP status. `parseData` takes a reader and gives an optional.
/// The task fails only when the answer is not the JSON it should be.
template <class TSuccess, class ParseData, class TResult = Core::ErrorHandling::Result<TSuccess, ComplianceErrorData>>
Base::Task<TResult> ParseComplianceResponse(const Base::Task<Common::StringResult>& task, ParseData parseData) {
    return Core::Tasks::KTaskExtensions::Callback(task, [parseData](const Base::Task<Common::StringResult>& request) {
        const auto fail = [&](std::string message) {
            const auto error = ComplianceErrorData::ClientSide(std::move(message));
            return TResult::Error(error, std::nullopt, std::nullopt, request.Error());
        };
        if (request.IsCanceled()) return fail("Task was canceled.");
        if (request.IsFaulted()) return fail("Task was faulted.");
        request.Result().PreventUncheckedError();
        const auto& response = request.Result().Response();
        if (!response || response->Status() == 0) return fail("No response.");

        Common::JsonReader reader(response->Text());
        auto envelope = Common::Envelope::Read(reader).value_or(Common::Envelope());
        if (envelope.StatusCode == 0) {
            const auto data = envelope.Data ? parseData(*envelope.Data) : std::nullopt;
            return data ? TResult::Success(*data) : fail("The response has no data.");
        }
        const auto error = envelope.ErrorData ? ComplianceErrorData::Parse(*envelope.ErrorData) : std::nullopt;
        return error ? TResult::Error(*error) : fail("The response has no error data.");
    });
}

}  // namespace Korvane::Kdk::Services::Compliance::ComplianceServiceUtils
